/*
 * Sends the game's requests through libcurl and picks values out of the JSON replies. The methods
 * for single actions only format a query and a body; get() and post() pass them to send(), which
 * uses a fresh libcurl handle each time and returns code and body as an Answer. The Answer's
 * readers parse its body anew on every call. Beside the client, sendRaw() puts bytes on a bare
 * socket and runTogether() releases several threads at once.
 */
#include "server/client/protocol_client.h"

#include "engine/data/base64.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace sudoku::server {
namespace {

// Gives what `read` makes of the value, or an empty result of the same type, such as "" or 0, when
// the body is not JSON or has nothing at the pointer. The document ends with this call, so `read`
// must return a copy and no pointer into it.
template <typename Read>
auto readAt(const std::string& body, const char* pointer, Read read) {
    rapidjson::Document document;
    document.Parse(body.c_str());
    const rapidjson::Value* value =
        document.HasParseError() ? nullptr : rapidjson::Pointer(pointer).Get(document);
    return value ? read(*value) : decltype(read(*value))();
}

// libcurl calls this for each piece of a body, so it appends. The item size it passes second is
// always 1, which leaves the third parameter as the byte count; returning any other number would
// abort the transfer.
std::size_t collect(char* data, std::size_t, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

} // namespace

// A string keeps its quotes here, unlike in text(): a score of 10 gives 10, a name gives "QW5u"
// with the quotes.
std::string Answer::json(const char* pointer) const {
    return readAt(body, pointer, [](const rapidjson::Value& value) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer writer(buffer);
        value.Accept(writer);
        return std::string(buffer.GetString());
    });
}

std::string Answer::text(const char* pointer) const {
    // The type is checked first because RapidJSON's GetString() may be called on strings only; a
    // number gives "".
    return readAt(body, pointer,
                  [](const auto& value) { return std::string(value.IsString() ? value.GetString() : ""); });
}

std::size_t Answer::rowCount() const {
    return readAt(body, "/data", [](const auto& value) { return value.IsArray() ? value.Size() : 0; });
}

std::string Answer::status() const {
    // A request without a reply has code 0 and gives "HTTP 0", which cannot be mistaken for a
    // status of the game.
    return code == 200 ? text("/status") : fmt::format("HTTP {}", code);
}

ProtocolClient::ProtocolClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    // Being static, it runs once, with the first client, before any handle exists. The language
    // guards it when several threads build clients.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Answer ProtocolClient::checkName(const std::string& name) const {
    std::string action = "exist.action?username=";
    // In a query "+" can be read as a space, so it goes out as "%2B", "/" as "%2F" and "=" as
    // "%3D". The byte is unsigned because std::isalnum is undefined for negative values.
    for (const unsigned char byte : base64::encode(name))
        action += std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    return get(action);
}

// Trophies travel in the query, the rest in the body with its numbers as strings. Name and
// password are Base64, so no character of theirs can break the JSON. Normal 2, hard 1 and the
// three lists are fixed, and tests compare against them.
Answer ProtocolClient::registerAs(const std::string& name, int score, int stage, int easyTrophies) const {
    return post(fmt::format("sdregister.action?easy={}&normal=2&hard=1&r1=0&r2=0&r3=0&r4=0&t=sdtrophyguanka",
                            easyTrophies),
                fmt::format(R"({{"name":"{}","pwd":"{}","head":"3","nick":"","country":"44","gender":"-1",)"
                            R"("age":"-1","guanka":"{}","score":"{}","complete":"1 2 3 4 5 6",)"
                            R"("besttime":"10 20 30 40 50 60","avgtime":"11 21 31 41 51 61"}})",
                            base64::encode(name), base64::encode(usualPassword), stage, score));
}

Answer ProtocolClient::logIn(const std::string& name, const std::string& password, int easyTrophies) const {
    return post(
        fmt::format("sdlogin.action?t=sdtrophyguanka&easy={}&normal=0&hard=0&r1=0&r2=0&r3=0&r4=0",
                    easyTrophies),
        fmt::format(R"({{"name":"{}", "pwd":"{}"}})", base64::encode(name), base64::encode(password)));
}

// The token goes in as it is, so a test can pass a bad one. The three lists are fixed and differ
// from those of registerAs(), which lets a test tell whose stayed.
Answer ProtocolClient::uploadStatus(const std::string& token, int score, int stage) const {
    return post("uploadstatus.action",
                fmt::format(R"({{"token":"{}","guanka":"{}","score":"{}","complete":"0 0 0 0 0 7",)"
                            R"("besttime":"0 0 0 0 0 8","avgtime":"0 0 0 0 0 9"}})",
                            token, stage, score));
}

Answer ProtocolClient::uploadDaily(const std::string& token, int day, int seconds) const {
    return post("uploaddaily.action",
                fmt::format(R"({{"token":"{}","dailydate":"{}","dailytime":"{}"}})", token, day, seconds));
}

// The day is written as a bare number here, but as a string in uploadDaily().
Answer ProtocolClient::publish(const std::string& token, int day, const std::string& text) const {
    return post("sdpublishpost.action",
                fmt::format(R"({{"token":"{}","senderHead":5,"post":"{}", "postid":{}}})", token,
                            base64::encode(text), day));
}

// A null body makes a GET; any other, even an empty one, a POST.
Answer ProtocolClient::send(const std::string& action, const std::string* body) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // libcurl keeps only a pointer to this list, so it has to live until the transfer is over.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json; charset=utf-8"), curl_slist_free_all);
    Answer answer;
    // libcurl copies this string, so the temporary may end with the statement.
    curl_easy_setopt(curl.get(), CURLOPT_URL, (baseUrl_ + action).c_str());
    // An empty proxy also overrides one set in the environment, which would otherwise stand
    // between client and server.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    // Tests send from several threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
    // The prefix "host!" makes libcurl take the text as an address and not as the name of an
    // interface.
    if (!source_.empty())
        curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, ("host!" + source_).c_str());
    if (body) {
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        // Unlike the URL, the body is not copied and must outlive the transfer. Its size is given
        // apart, so zero bytes in it are sent too.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    // On a failed transfer the code stays 0, even if part of a body had arrived.
    if (curl_easy_perform(curl.get()) == CURLE_OK)
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.code);
    return answer;
}

Descriptor sendRaw(const std::string& baseUrl, const std::string& bytes, const char* from) {
    const int port = std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
    Descriptor connection(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in source{AF_INET, 0, {}};
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    // Binding before connecting makes the server see `from` as the peer; port 0 in `source` leaves
    // the choice of port to the system. A socket that could not be made fails at the bind and ends
    // here as well.
    if (::inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
        ::bind(connection.number(), reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(connection.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return Descriptor(-1);
    ::send(connection.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return connection;
}

void runTogether(int count, const std::function<void(int index)>& client) {
    std::promise<void> start;
    // Declared after the promise, so the threads are joined before it ends. That join is also what
    // makes the function wait, and what lets them hold `client` by reference.
    std::vector<std::jthread> threads;
    const std::shared_future<void> started = start.get_future();
    for (int index = 0; index < count; ++index)
        threads.emplace_back([&client, started, index] {
            // Each thread stops here until the last one exists, so that thread start-up does not
            // space the calls out.
            started.wait();
            client(index);
        });
    start.set_value();
}

} // namespace sudoku::server
