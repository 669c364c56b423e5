/*
 * Answers the account requests: whether a name is free, registration, logging in, and storing a
 * head, statistics and trophies. Each action reads and checks its fields before it opens a session
 * to write. Ranked figures go through raise, which writes only an increase and records it as a
 * move. The moves are gathered during the transaction and applied to the standings after the
 * commit, so the standings never hear of a figure that the database did not keep. Registration and
 * log-in also take grants, which count against limits unless they are given back.
 */
#include "engine/data/base64.h"
#include "engine/data/text.h"
#include "server/actions/actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace sudoku::server::actions {
namespace {

constexpr std::size_t maxNameCharacters = 40;
constexpr std::size_t maxPasswordCharacters = 256;
constexpr std::size_t levelsInList = 6;
constexpr Range scoreRange{0, 1'000'000'000};
constexpr Range stageRange{0, 100'000};
constexpr Range trophyRange{0, 1'000};
/// Games completed, or seconds.
constexpr Range levelFigureRange{0, 100'000'000};
constexpr Range countryRange{-1, 9'999};
constexpr Range genderRange{-1, 1};
constexpr Range ageRange{-1, 99};

// All four members have one type and readProfile fills them by position, so a change of order here
// must be made there too, or the values swap without an error.
struct Profile {
    std::int64_t head, country, gender, age;
};

// The lists stay as text, one figure for each level with spaces between, just as their columns
// hold them.
struct Statistics {
    std::int64_t score, stage;
    std::string completed, bestTimes, averageTimes;
};

struct Trophies {
    std::int64_t easy, normal, hard;
};

struct Credentials {
    AccountId account;
    std::string passwordHash;
};

using Moves = std::vector<Standings::Move>;
/// What a registration is counted as against the disk: its row, its indexes and its tokens.
constexpr std::int64_t accountBytes = 2048;
// The same five columns that the two store functions raise. A column raised there but absent here
// would reach the standings without the opening move that createAccount records.
constexpr std::array rankedColumns{"score", "stage", "easy", "normal", "hard"};

// The limit counts characters, not bytes, so 40 characters of three bytes each pass. Bytes are
// compared unsigned, since a signed char would put those of multi-byte characters below the space
// and have them taken for control characters.
bool isPlainName(const std::string& name) {
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    // Rankings show names trimmed and on one line, where these would pass for somebody else's.
    return !name.empty() && utf8::isValid(name) && utf8::length(name) <= maxNameCharacters &&
           trimmed(name) == name && !std::ranges::any_of(name, isControl);
}

// Throws on a bad name. A log-in calls isPlainName itself instead, because there a bad name is
// answered as a wrong log-in.
std::string readName(const Fields& fields, const std::string& field) {
    std::string name = fields.decoded(field);
    if (!isPlainName(name))
        throw BadInput("not a plain name");
    return name;
}

// Registration and log-in share this limit, so a password that one accepts is not too long for the
// other.
std::string readPassword(const Fields& body) {
    return checkedText(body.decoded("pwd"), maxPasswordCharacters);
}

Profile readProfile(const Fields& body) {
    return {body.decimal("head", headRange), body.decimal("country", countryRange),
            body.decimal("gender", genderRange), body.decimal("age", ageRange)};
}

// Takes exactly six figures, such as "5 0 0 12 0 1"; five or seven throw. The text is built again
// from the parsed numbers, so what is stored is never the sender's own.
std::string readLevelList(const Fields& body, const std::string& field) {
    std::vector<std::int64_t> figures;
    for (const std::string& piece : splitText(body.text(field), " "))
        figures.push_back(checkedDecimal(piece, levelFigureRange));
    if (figures.size() != levelsInList)
        throw BadInput(field + " needs a number for each level");
    return fmt::format("{}", fmt::join(figures, " "));
}

// The names differ on the two sides: the protocol's "guanka" is the stage column, and "complete",
// "besttime" and "avgtime" are the three lists.
Statistics readStatistics(const Fields& body) {
    Statistics statistics{.score = body.decimal("score", scoreRange),
                          .stage = body.decimal("guanka", stageRange)};
    statistics.completed = readLevelList(body, "complete");
    statistics.bestTimes = readLevelList(body, "besttime");
    statistics.averageTimes = readLevelList(body, "avgtime");
    return statistics;
}

/// The counts are texts in a query and integers in a body.
Trophies readTrophies(const Fields& fields, decltype(&Fields::decimal) read) {
    // The reader comes in as a member pointer, so Fields::decimal and Fields::integer must keep
    // the same signature.
    const auto count = [&](const char* tab) { return (fields.*read)(tab, trophyRange); };
    return {count("easy"), count("normal"), count("hard")};
}

// Score, stage and trophies only ever rise, so a device that lags behind cannot take progress away. The
// column becomes part of the SQL: pass only a constant.
void raise(Session& session, AccountId account, const char* column, std::int64_t figure, Moves& moves) {
    auto row = session.query(fmt::format("SELECT {} FROM accounts WHERE id = ?", column), account);
    if (!row.executeStep())
        return;
    const std::int64_t stored = row.getColumn(0).getInt64();
    // With 1200 stored, 900 or 1200 changes nothing, while 1500 is written and recorded as a move
    // from 1200 to 1500.
    if (figure <= stored)
        return;
    session.change(fmt::format("UPDATE accounts SET {} = ? WHERE id = ?", column), figure, account);
    moves.push_back({column, stored, figure, account});
}

// The lists are replaced, because the player can reset them.
void store(Session& session, AccountId account, const Statistics& statistics, Moves& moves) {
    // This runs even when the score and stage below do not rise. The lists are not ranked, so they
    // make no move.
    session.change("UPDATE accounts SET completed = ?, best_times = ?, average_times = ? WHERE id = ?",
                   statistics.completed, statistics.bestTimes, statistics.averageTimes, account);
    raise(session, account, "score", statistics.score, moves);
    raise(session, account, "stage", statistics.stage, moves);
}

// Each count is judged alone: with 5 easy and 4 normal stored, an upload of 7 and 3 raises easy to
// 7 and leaves normal at 4.
void store(Session& session, AccountId account, const Trophies& trophies, Moves& moves) {
    raise(session, account, "easy", trophies.easy, moves);
    raise(session, account, "normal", trophies.normal, moves);
    raise(session, account, "hard", trophies.hard, moves);
}

// The session ends on return, so none is held while logIn checks the password.
std::optional<Credentials> findCredentials(Context& context, const std::string& name) {
    Session session = context.database.read();
    auto row = session.query("SELECT id, password_hash FROM accounts WHERE name = ?", name);
    if (!row.executeStep())
        return std::nullopt;
    return Credentials{row.getColumn(0).getInt64(), row.getColumn(1).getString()};
}

/// None when the name is taken.
std::optional<AccountId> createAccount(Session& session, const std::string& name,
                                       const std::string& passwordHash, const Profile& profile,
                                       Moves& moves) {
    // The insertion is itself the test for a taken name, so of two registrations racing for one
    // name only one adds a row.
    const int added =
        session.change("INSERT INTO accounts (name, password_hash, head, country, gender, age) "
                       "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (name) DO NOTHING",
                       name, passwordHash, profile.head, profile.country, profile.gender, profile.age);
    if (added == 0)
        return std::nullopt;
    // Read only after a row was added, since an ignored insertion does not set a new id.
    const AccountId account = session.lastInsertedId();
    // No earlier figure marks an entry new to the standings. A registration with a score of 300
    // then gives two moves, nothing to 0 and 0 to 300, so the columns must default to 0 and the
    // order must be kept.
    for (const char* column : rankedColumns)
        moves.push_back({column, std::nullopt, 0, account});
    return account;
}

// Call this after the figures are stored and before the commit: the reply reads the row back, so a
// device that sent 3 trophies where 8 are stored is told 8.
Reply admit(Context& context, Session& session, AccountId account) {
    const std::string token = issueToken(session, account, context.now());
    auto row = session.query("SELECT * FROM accounts WHERE id = ?", account);
    row.executeStep();
    const auto text = [&](const char* column) { return row.getColumn(column).getString(); };
    const auto number = [&](const char* column) { return row.getColumn(column).getInt64(); };
    return jsonReply({{"status", status::ok},
                      {"token", token},
                      {"name", base64::encode(text("name"))},
                      {"head", text("head")},
                      {"complete", text("completed")},
                      {"besttime", text("best_times")},
                      {"avgtime", text("average_times")},
                      {"score", number("score")},
                      {"guanka", number("stage")},
                      {"easy", number("easy")},
                      {"normal", number("normal")},
                      {"hard", number("hard")}});
}

/// Stores the figures in one transaction, and then their moves in the standings.
template <typename Figures>
Reply storeFigures(Context& context, const Fields& body, const Figures& figures) {
    Session session = context.database.open();
    auto transaction = session.transaction();
    Moves moves;
    // The token is checked before store runs, and a failure there leaves before the commit. The
    // type of the figures picks the store function.
    store(session, authorize(session, body, context.now()), figures, moves);
    transaction.commit();
    context.standings.apply(moves);
    return statusReply(status::ok);
}

} // namespace

// Reserves nothing: the name can still be taken before registerAccount inserts it.
Reply checkName(Context& context, const Request& request) {
    const std::string name = readName(Fields::ofQuery(request), "username");
    return statusReply(findCredentials(context, name) ? status::nameExists : status::ok);
}

Reply registerAccount(Context& context, const Request& request) {
    const Fields body = Fields::ofBody(request);
    const std::string name = readName(body, "name");
    const Profile profile = readProfile(body);
    const Statistics statistics = readStatistics(body);
    const Trophies trophies = readTrophies(Fields::ofQuery(request), &Fields::decimal);
    const std::string password = readPassword(body);
    // Taken only once every field has been read, so malformed input uses up no registration.
    auto grant = context.registrations.take(context, request, "", accountBytes);
    if (!grant)
        return statusReply(status::tooMany);
    // Hashed before the session opens, so no transaction waits on it.
    const std::string passwordHash = context.passwords.hash(password);

    Session session = context.database.open();
    auto transaction = session.transaction();
    Moves moves;
    const auto account = createAccount(session, name, passwordHash, profile, moves);
    // Leaves without a commit and with the grant not kept, so a taken name costs the sender no
    // registration.
    if (!account)
        return statusReply(status::registrationNameTaken);
    store(session, *account, statistics, moves);
    store(session, *account, trophies, moves);
    Reply reply = admit(context, session, *account);
    transaction.commit();
    context.standings.apply(moves);
    // Kept last, so that any earlier return or exception gives the registration and its bytes
    // back.
    grant.keep();
    return reply;
}

Reply logIn(Context& context, const Request& request) {
    const Fields body = Fields::ofBody(request);
    const std::string password = readPassword(body);
    const Trophies trophies = readTrophies(Fields::ofQuery(request), &Fields::decimal);
    const std::string name = body.decoded("name");
    // A name that nobody could have registered is simply a wrong one, and the player is told so; it is never
    // counted, so that no name of any length takes memory.
    if (!isPlainName(name))
        return statusReply(status::wrongLogin);
    // Only looks. This limit is counted further down, when a log-in fails, so successful ones
    // never use it up.
    if (context.failedLogins.isSpent(context, request))
        return statusReply(status::tooMany);
    // Counted before the hash, so that guesses in flight cannot pass the limit; a right one is given back.
    auto guess = context.accountGuesses.takeWithin(context, request, "account " + name);
    if (!guess)
        return statusReply(status::tooMany);
    const auto known = findCredentials(context, name);
    // An unknown name and a wrong password end alike, with the same status and both counts kept:
    // one for the account name, one for failed log-ins.
    if (!known || !context.passwords.matches(password, known->passwordHash)) {
        guess.keep();
        context.failedLogins.take(context, request).keep();
        return statusReply(status::wrongLogin);
    }

    Session session = context.database.open();
    auto transaction = session.transaction();
    Moves moves;
    // Stored before admit, so that the reply carries the raised counts.
    store(session, known->account, trophies, moves);
    Reply reply = admit(context, session, known->account);
    transaction.commit();
    context.standings.apply(moves);
    // The guess was never kept, so its count is given back as it goes out of scope.
    return reply;
}

// The token comes from the query here, not from a body. A head is not ranked, so there are no
// moves to apply.
Reply updateHead(Context& context, const Request& request) {
    const Fields query = Fields::ofQuery(request);
    const std::int64_t head = query.decimal("head", headRange);
    Session session = context.database.open();
    session.change("UPDATE accounts SET head = ? WHERE id = ?", head,
                   authorize(session, query, context.now()));
    return statusReply(status::ok);
}

Reply uploadStatistics(Context& context, const Request& request) {
    const Fields body = Fields::ofBody(request);
    // The statistics are read before storeFigures is entered, so bad input opens no session.
    return storeFigures(context, body, readStatistics(body));
}

Reply uploadTrophies(Context& context, const Request& request) {
    const Fields body = Fields::ofBody(request);
    return storeFigures(context, body, readTrophies(body, &Fields::integer));
}

} // namespace sudoku::server::actions
