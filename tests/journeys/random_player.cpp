#include "journeys/random_player.h"

#include "driver/tour.h"
#include "engine/data/files.h"
#include "engine/scene/scene_stack.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "play/hello_world.h"
#include "play/views/number_bar.h"

#include <cxxabi.h>

#include <thread>

namespace sudoku {
namespace {

const std::vector<std::string> nastyTexts{"Ann",
                                          "secret1",
                                          "",
                                          " ",
                                          "../../outside",
                                          "a/b",
                                          "%s%n%d",
                                          "<b>&\"'\\",
                                          "数独 سودوكو",
                                          "\xFF\xC0",
                                          "one\ntwo",
                                          "0",
                                          "7",
                                          "-1",
                                          "8999",
                                          "2147483647",
                                          "99999999999999999999",
                                          std::string(700, 'W')};

const std::vector<std::string> nastyValues{"null",
                                           "true",
                                           "[]",
                                           "{}",
                                           "[1,{}]",
                                           "0",
                                           "-1",
                                           "1e99",
                                           "99999999999",
                                           "\"\"",
                                           "\"1\"",
                                           "\"-5\"",
                                           "\"2147483647\"",
                                           "\"99999999999\"",
                                           "\"20240231\"",
                                           "\"../../x\"",
                                           "\"/w==\"",
                                           "\"\xFF\"",
                                           '"' + std::string(4000, 'Q') + '"'};

void replaceAValue(std::string& body, std::mt19937_64& random) {
    const std::size_t colon = body.find(':', random() % body.size());
    if (colon != std::string::npos)
        body.replace(colon + 1, body.find_first_of(",}", colon) - colon - 1,
                     nastyValues[random() % nastyValues.size()]);
}

void lie(HttpResponse& response, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    if (response.body.empty())
        return;
    switch (random() % 6) {
    case 0: response.status = static_cast<int>(200 + random() % 400); break;
    case 1: response.body.resize(random() % response.body.size()); break;
    case 2: response.body[random() % response.body.size()] = static_cast<char>(random()); break;
    default: replaceAValue(response.body, random);
    }
}

std::string nameOfPage(const Scene& scene) {
    const Node& page = *scene.children().front();
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(page).name(), nullptr, nullptr, nullptr), std::free);
    const std::string whole = name.get();
    return whole.substr(whole.rfind(':') + 1);
}

DriverOptions optionsFor(std::uint64_t seed) {
    constexpr std::array locales{"en", "de", "ja", "ru", "zh_CN"};
    constexpr std::array widths{1440.0F, 1080.0F, 1920.0F};
    return {.visibleWidth = widths[seed % widths.size()],
            .locale = locales[seed % locales.size()],
            .isFirstLaunch = true,
            .hasServer = true,
            .seed = seed};
}

} // namespace

RandomPlayer::RandomPlayer(std::uint64_t seed) : random_(seed), game_(optionsFor(seed)) {
    game_.Driver::launch();
}

void RandomPlayer::play(long events) {
    for (long event = 0; event < events; ++event) {
        ++pagesSeen_[nameOfPage(*runtime().scenes().running())];
        act();
        if (runtime().hasQuit())
            throw std::runtime_error("the game ended by itself");
        // Mostly it lets the screen come to rest, but not always.
        if (upTo(4) > 0)
            game_.wait(Seconds(upTo(40) / 100.0)).finishTransition();
        if (upTo(50) == 0)
            game_.render();
    }
}

Point RandomPlayer::anywhere() {
    return {upTo(static_cast<int>(visibleSize().width)), upTo(static_cast<int>(visibleSize().height))};
}

void RandomPlayer::act() {
    const std::pair<int, std::function<void()>> habits[] = {
        {560, [&] { tapSomething(); }},
        {130, [&] { game_.tap(anywhere()); }},
        {game_.input().focus() ? 3000 : 0, [&] { type(); }},
        {40, [&] { game_.fling(anywhere(), anywhere()); }},
        {20, [&] { game_.drag(anywhere(), anywhere()); }},
        {15, [&] { game_.pinch(anywhere(), upTo(600), upTo(900)); }},
        {20, [&] { game_.turnWheel(anywhere(), upTo(9) - 4); }},
        {20, [&] { fumble(); }},
        {45, [&] { game_.pressBack(); }},
        {10, [&] { game_.wait(Seconds(upTo(12))); }},
        {60, [&] { jumpToAnyPage(); }},
        {8, [&] { solveBoard(); }},
        {10, [&] { changeServerMood(); }},
        {8, [&] { visitBackground(); }},
        {2, [&] { relaunch(); }},
    };
    int total = 0;
    for (const auto& [weight, habit] : habits)
        total += weight;
    int draw = upTo(total);
    std::ranges::find_if(habits, [&](const auto& habit) { return (draw -= habit.first) < 0; })->second();
}

void RandomPlayer::tapSomething() {
    std::vector<Point> places{anywhere()};
    for (const Node* node : game_.findAll<Node>()) {
        const bool isControl = dynamic_cast<const Button*>(node) || dynamic_cast<const EditBox*>(node);
        if (isControl && Rect({}, visibleSize()).contains(node->worldFrame().center()))
            places.push_back(node->worldFrame().center());
    }
    game_.longPress(oneOf(places), upTo(25) == 0 ? 0.6s : 0.01s);
}

// Fingers that come and go in any order, and stay down across whatever happens next.
void RandomPlayer::fumble() {
    const std::vector<Button*> buttons = game_.findAll<Button>();
    const Point place = buttons.empty() || upTo(2) == 0 ? anywhere() : oneOf(buttons)->worldFrame().center();
    const int finger = 2 + upTo(2);
    game_.input().touchBegan(finger, place);
    tapSomething();
    game_.input().touchEnded(finger, upTo(3) > 0 ? place : anywhere());
}

void RandomPlayer::type() {
    if (upTo(3) == 0)
        game_.pressKey(static_cast<EditKey>(upTo(static_cast<int>(EditKey::Paste) + 1)));
    else
        game_.type(upTo(2) == 0 ? "player" + std::to_string(upTo(9)) : oneOf(nastyTexts));
    if (upTo(3) > 0)
        tapSomething();
}

void RandomPlayer::jumpToAnyPage() {
    const SceneStack& scenes = runtime().scenes();
    if (scenes.depth() == 1 && !scenes.isChanging() && HelloWorld::of(scenes.running()))
        pushPage(oneOf(everyPage())());
}

// It fails harmlessly under a dialog or with notes on.
void RandomPlayer::solveBoard() {
    if (!game_.find<BoardLayer>() || !game_.find<NumberBar>())
        return;
    const BoardLayer* board = &game_.board();
    for (const CellItem& cell : game_.openCells()) {
        if (game_.find<BoardLayer>() != board ||
            game_.board().getBoardUtil().side() < std::max({cell.answer, cell.x + 1, cell.y + 1}))
            return;
        const Point key = game_.numberKey(cell.answer);
        game_.tapCell(cell).tap(key);
    }
}

void RandomPlayer::changeServerMood() {
    ScriptedHttp& http = game_.http();
    http.clearRules();
    http.releaseHeld();
    http.setTampering(nullptr);
    switch (upTo(6)) {
    case 0: http.hold(""); break;
    case 1: http.fail(""); break;
    case 2:
        http.setTampering(
            [seed = random_()](HttpResponse& response) { lie(response, seed + response.body.size()); });
        break;
    default: break;
    }
}

void RandomPlayer::visitBackground() {
    game_.enterBackground().wait(upTo(10) == 0 ? 30h : 5s);
    Application& application = runtime().application();
    const std::vector reports{&Application::setReward, &Application::rewardAdsReady,
                              &Application::rewardAdsNotReady};
    std::jthread(oneOf(reports), &application).join();
    game_.enterForeground();
}

void RandomPlayer::relaunch() {
    game_.quit();
    // Whatever has happened, the game must be able to read what it kept.
    if (const std::string path = game_.rootFile("lastgame.plist");
        files::isFile(path) && !GameDictionary::load(path))
        throw std::runtime_error("the game in play was stored unreadable");
    game_.Driver::launch().wait(Seconds(upTo(5)));
}

} // namespace sudoku
