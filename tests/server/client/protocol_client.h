#pragma once

#include "engine/data/descriptor.h"

#include <functional>
#include <string>

namespace sudoku::server {

struct Answer {
    /// 0 when no reply came.
    long code = 0;
    std::string body;

    /// The value at a JSON pointer such as "/data/0/name", written as JSON; empty when there is none.
    std::string json(const char* pointer) const;
    /// The string at a JSON pointer; empty when there is none.
    std::string text(const char* pointer) const;
    std::size_t rowCount() const;
    /// The "status" of a reply with code 200, else "HTTP" and the code.
    std::string status() const;
};

/// Speaks to a server as the game does: through libcurl, with the game's queries and bodies.
class ProtocolClient {
public:
    explicit ProtocolClient(std::string baseUrl);

    /// The same client, on another of this machine's addresses.
    ProtocolClient from(const std::string& address) const {
        ProtocolClient other = *this;
        other.source_ = address;
        return other;
    }

    Answer get(const std::string& action) const { return send(action, nullptr); }
    Answer post(const std::string& action, const std::string& body) const { return send(action, &body); }

    Answer download(const std::string& name) const { return get("upload/get.action?name=" + name); }
    Answer checkName(const std::string& name) const;
    Answer registerAs(const std::string& name, int score = 0, int stage = 0, int easyTrophies = 0) const;
    Answer logIn(const std::string& name, const std::string& password = usualPassword,
                 int easyTrophies = 0) const;
    Answer uploadStatus(const std::string& token, int score, int stage) const;
    Answer uploadDaily(const std::string& token, int day, int seconds) const;
    Answer publish(const std::string& token, int day, const std::string& text) const;

    /// Registers the name and gives its token.
    std::string join(const std::string& name, int score = 0, int stage = 0, int easyTrophies = 0) const {
        return registerAs(name, score, stage, easyTrophies).text("/token");
    }

    static constexpr const char* usualPassword = "open sesame";

private:
    Answer send(const std::string& action, const std::string* body) const;

    std::string baseUrl_;
    std::string source_;
};

/// A connection to the server at `baseUrl` from the loopback address `from`, which has sent `bytes`: for what
/// libcurl would never send, and for crowds from other addresses. Not open when it could not connect.
Descriptor sendRaw(const std::string& baseUrl, const std::string& bytes, const char* from = "127.0.0.1");

/// Runs `client` with each index below `count`, all at the same moment, and waits for them.
void runTogether(int count, const std::function<void(int index)>& client);

} // namespace sudoku::server
