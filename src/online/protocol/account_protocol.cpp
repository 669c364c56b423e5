/*
 * Writes the requests for login, registration, name check and head picture, and turns the replies
 * into an Account or a Refusal. Names and passwords travel as base64 text. A login sends along
 * only the trophy counts of the device's progress, while a registration sends all of it. The
 * meaning of a status number depends on the action that was asked, so a reply must be read
 * together with its form.
 */
#include "online/protocol/account_protocol.h"

#include "engine/data/base64.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace sudoku {
namespace {

constexpr Refusal failure{"REGISTER_SCENE_FAILURE"};
constexpr Refusal wrongLogin{"REGISTER_SCENE_USERNAME_PWD_WRONG"};
constexpr Refusal nameTaken{"REGISTER_SCENE_USERNAME_EXIST"};
constexpr Refusal invalidName{"REGISTER_SCENE_INVALID_TEXT"};

// Each action numbers its refusals in its own way.
constexpr int loginWrongStatus = 1;
constexpr int registrationNameTakenStatus = 2;
constexpr int nameCheckTakenStatus = 1;

std::string trophyQuery(const Progress& progress) {
    return fmt::format("easy={}&normal={}&hard={}&r1=0&r2=0&r3=0&r4=0", progress.easy, progress.normal,
                       progress.hard);
}

// A status of 0 alone does not make a login: a reply that lacks one of these texts or has an empty
// token counts as a failure. The numbers, such as the score, are not checked here.
bool holdsWholeAccount(const Json& reply) {
    constexpr std::array members{"token", "name", "head", "complete", "besttime", "avgtime"};
    return std::ranges::all_of(members, [&](const char* member) { return reply[member].isText(); }) &&
           !reply["token"].text().empty();
}

// To be called only after holdsWholeAccount. The name is passed on still in base64.
Account readAccount(const Json& reply) {
    return {.token = reply["token"].text(),
            .name = reply["name"].text(),
            .head = reply["head"].text(),
            .progress = {.score = reply["score"].integer(),
                         .stage = reply["guanka"].integer(),
                         .easy = reply["easy"].integer(),
                         .normal = reply["normal"].integer(),
                         .hard = reply["hard"].integer(),
                         .completed = reply["complete"].text(),
                         .bestTimes = reply["besttime"].text(),
                         .averageTimes = reply["avgtime"].text()}};
}

} // namespace

PostRequest loginRequest(const Credentials& credentials, const Progress& progress) {
    // Doubled braces print as single ones. The name "ab" and the password "cd" give
    // {"name":"YWI=", "pwd":"Y2Q="}. Base64 holds no quotes or backslashes, so the texts fit into
    // the JSON without escaping.
    return {fmt::format("sdlogin.action?t={}&{}", trophyTableName, trophyQuery(progress)),
            fmt::format(R"({{"name":"{}", "pwd":"{}"}})", base64::encode(credentials.name),
                        base64::encode(credentials.password))};
}

PostRequest registrationRequest(const Credentials& credentials, const RegInforItem& choices,
                                const Progress& progress) {
    // Indexes and numbers are sent as decimal text; a choice that was never made goes out as "-1".
    return {fmt::format("sdregister.action?{}&t={}", trophyQuery(progress), trophyTableName),
            JsonObjectWriter()
                .add("name", base64::encode(credentials.name))
                .add("pwd", base64::encode(credentials.password))
                .add("head", std::to_string(choices.headIndex))
                .add("nick", "")
                .add("country", std::to_string(choices.countryIndex))
                .add("gender", std::to_string(choices.genderIndex))
                .add("age", std::to_string(choices.ageIndex))
                .add("guanka", std::to_string(progress.stage))
                .add("score", std::to_string(progress.score))
                .add("complete", progress.completed)
                .add("besttime", progress.bestTimes)
                .add("avgtime", progress.averageTimes)
                .text()};
}

std::variant<Account, Refusal> parseAccountReply(const HttpReply& reply, LoginSceneType form) {
    const Json json = reply.json();
    const std::optional<int> status = json.status();
    // A reply without a status is not equal to 0 and falls through to the refusals, as does a 0
    // with an incomplete account.
    if (status == 0 && holdsWholeAccount(json))
        return readAccount(json);
    // The same number reads differently for each form: 1 means a wrong login here but a plain
    // failure for a registration, and 2 is a taken name only for the latter.
    if (form == LoginSceneType::Login)
        return status == loginWrongStatus ? wrongLogin : failure;
    return status == registrationNameTakenStatus ? nameTaken : failure;
}

std::string nameCheckAction(std::string_view name) {
    // Base64 may contain "+", "/" and "=". Unescaped, a "+" in a query can be read as a blank, and
    // another name would be checked.
    return "exist.action?username=" + ExtendHttpProtocolAsyn::urlescape1(base64::encode(name));
}

std::optional<Refusal> parseNameCheck(const HttpReply& reply) {
    const Json json = reply.json();
    // isNone is tested first, because a missing reply has to let the player go on; a taken name is
    // then still refused by parseAccountReply. A reply that came without a status is neither 0 nor
    // 1 and ends as invalidName.
    if (json.isNone() || json.status() == 0)
        return std::nullopt;
    return json.status() == nameCheckTakenStatus ? nameTaken : invalidName;
}

std::string updateHeadAction(int head, std::string_view token) {
    // No "&" stands between the two values, so tokenQuery has to bring its own separator.
    return fmt::format("updatehead.action?head={}{}", head, tokenQuery(token));
}

} // namespace sudoku
