/*
 * Checks the parts that tie the game to the desktop: the user's language, pictures, the window,
 * sound and HTTP. Much of this happens on other threads, so the tests wait for a signal or poll
 * with a limit, and they pass a clock of their own where time matters. The sound and picture tests
 * also check that libraries, devices and pixels are let go when idle. The HTTP tests run against
 * local servers, and the last ones compare requests handled inside the process with the same
 * requests sent over a socket.
 */
#include "desktop/curl_transport.h"
#include "desktop/folders.h"
#include "desktop/graphics/pango_typesetter.h"
#include "desktop/graphics/sdl_canvas.h"
#include "desktop/mixer_sound.h"
#include "desktop/user_language.h"
#include "desktop/window.h"
#include "driver/empty_application.h"
#include "server/built_in_transport.h"
#include "server/game_server.h"
#include "services/text/localizable_util.h"
#include "support/program.h"
#include "support/temporary_folder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace sudoku {
namespace {

TEST(UserLanguage, EveryTableCanBeReachedFromALocale) {
    // The order matters: each locale's place in this list is the number of the table it must lead
    // to, from 0 for zh_CN to 18 for tr_TR. A new table needs its locale at the same place here.
    const char* locales[] = {"zh_CN.UTF-8", "zh_HK", "C.UTF-8", "fr_CA", "it",    "de_DE@euro", "es_MX",
                             "ja_JP",       "ko_KR", "pl_PL",   "pt_BR", "ru_RU", "nl_BE",      "cs_CZ",
                             "fi_FI",       "sv_SE", "da_DK",   "nn_NO", "tr_TR"};
    int index = 0;
    for (const char* locale : locales) {
        const UserLanguage language = languageOfLocale(locale);
        EXPECT_EQ(static_cast<int>(chooseLanguage(language.code, language.name)), index++) << locale;
    }
}

TEST(UserLanguage, TheFirstVariableThatIsSetDecides) {
    // LANGUAGE is set but empty, which counts as not set, and LC_MESSAGES goes before LANG: hence
    // "ru".
    std::map<std::string, const char*> variables{
        {"LANGUAGE", ""}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "de_DE"}};
    const auto code = [&] {
        // A name that is missing from the map yields a null pointer, just as getenv does for an
        // unset variable.
        return languageOfEnvironment([&](const char* name) { return variables[name]; }).code;
    };
    EXPECT_EQ(code(), "ru");
    // LANGUAGE may hold a list in order of preference; its first entry decides.
    variables["LANGUAGE"] = "ja:en";
    EXPECT_EQ(code(), "ja");
}

TEST(Bitmap, ShrinksByAveragingWithoutDarkeningItsEdges) {
    // Pixels are ARGB. Red beside a fully transparent pixel keeps its full red and only its alpha
    // halves, to 0x80, because colours are weighted by alpha. A plain average would give a dark
    // 0x80 red, seen as a dark rim around pictures.
    const Bitmap source{4, 1, {0xFFFF0000, 0x00000000, 0xFF000000, 0xFFFFFFFF}};
    EXPECT_EQ(resampled(source, {0, 0, 4, 1}, 2, 1).pixels,
              (std::vector<std::uint32_t>{0x80FF0000, 0xFF808080}));
}

TEST(Letterbox, KeepsThePicturesShape) {
    // Height is the limit here: 960 / 2560 = 0.375 makes the picture 540 wide and leaves (1000 -
    // 540) / 2 = 230 on either side. In the next case width is the limit, and the bars lie above
    // and below.
    EXPECT_EQ(letterbox({1440, 2560}, 1000, 960), (PixelRect{230, 0, 540, 960}));
    EXPECT_EQ(letterbox({1440, 2560}, 270, 960), (PixelRect{0, 240, 270, 480}));
}

// The pages are laid out from 1080 units across to 1920 (3:4); a window of any other shape shows the nearest
// of those, centred between bars, and a click on a bar lands beside the picture, on nothing.
TEST(Window, ShowsThePictureAtTheNearestShapeThePagesAreLaidOutFor) {
    struct Case {
        WindowSize window;
        float visibleWidth;
        PixelRect picture;
    };
    // The visible width is 2560 * width / height, kept between 1080 and 1920. For 450 x 1050 that
    // is 1097. For 400 x 1000 it would be 1024, so 1080 is used: the picture is 400 * 2560 / 1080
    // = 948 high, with 26 above it.
    const Case cases[] = {
        {{540, 960}, 1440, {0, 0, 540, 960}},      {{1440, 1920}, 1920, {0, 0, 1440, 1920}},
        {{450, 1050}, 1097, {0, 0, 450, 1050}},    {{1280, 720}, 1920, {370, 0, 540, 720}},
        {{1920, 1080}, 1920, {555, 0, 810, 1080}}, {{1000, 1000}, 1920, {125, 0, 750, 1000}},
        {{400, 1000}, 1080, {0, 26, 400, 948}},    {{360, 1000}, 1080, {0, 73, 360, 853}},
    };
    for (const Case& shape : cases) {
        const auto [width, height] = shape.window;
        const std::string name = std::to_string(width) + 'x' + std::to_string(height);
        const float visibleWidth = visibleWidthFor(shape.window);
        EXPECT_EQ(visibleWidth, shape.visibleWidth) << name;
        const Transform placement = placementIn({visibleWidth, designHeight}, Size(width, height));
        // The pages' y grows upwards and the window's downwards, so the picture's top left corner
        // is at designHeight, not at 0.
        const Point topLeft = placement.apply(Point(0, designHeight));
        const Point bottomRight = placement.apply(Point(visibleWidth, 0));
        EXPECT_EQ(
            (PixelRect{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                       static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                       static_cast<int>(std::lround(bottomRight.y - topLeft.y))}),
            shape.picture)
            << name;
        // The middle of the window's first pixel, taken back to page units. It is on the picture
        // only if there is no bar at the left or the top. The middle is used rather than the
        // corner because 1097 is rounded, which may leave a sliver of a pixel at the edge.
        const Point corner = placement.undo({0.5, 0.5});
        const bool isOnAPicture =
            corner.x >= 0 && corner.x <= visibleWidth && corner.y >= 0 && corner.y <= designHeight;
        EXPECT_EQ(isOnAPicture, shape.picture.x == 0 && shape.picture.y == 0) << name;
    }
}

// A frame that begins by covering the game leaves the clearing to the bars; any other is cleared first.
TEST(Canvas, LeavesNothingOfTheLastFrameInTheGameOrItsBars) {
    const Driver driver = EmptyApplication::launch();
    PictureFiles pictures(findResourceFolder());
    PangoTypesetter typesetter(findResourceFolder(), "en");
    // The software renderer draws into this surface, so the surface is declared first and thus
    // destroyed last.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 960, 32, SDL_PIXELFORMAT_RGB888));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    SdlCanvas canvas(renderer.get(), pictures, typesetter);
    // Fills the whole surface with red, draws one frame over it and returns a pixel from the left
    // bar and one from the game's picture, both in the middle row. Red in either would be a
    // remnant of the last frame.
    const auto frameAfterRed = [&] {
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
        canvas.drawFrame(runtime());
        const auto pixelAt = [&](int x) {
            // The format has 32 bits to a pixel, so the pixels can be read as 32-bit numbers,
            // surface->w to a row.
            Color color;
            SDL_GetRGB(static_cast<const std::uint32_t*>(surface->pixels)[480 * surface->w + x],
                       surface->format, &color.r, &color.g, &color.b);
            return color;
        };
        return std::pair(pixelAt(50), pixelAt(400));
    };
    Node* page = runtime().scenes().running();
    page->add<ColorLayer>(colors::white);
    EXPECT_EQ(frameAfterRed(), std::pair(colors::black, colors::white));
    page->removeAllChildren();
    // This layer covers too little to replace the clearing, so the pixel at 400 must come out
    // black and not red.
    page->add<ColorLayer>(colors::white, Size(100, 100));
    EXPECT_EQ(frameAfterRed(), std::pair(colors::black, colors::black));
}

// Pixels serve only to make a picture's texture at its size on screen; kept for longer, the window's icon
// alone would hold more than half a megabyte.
TEST(Pictures, KeepTheirPixelsWhileFramesAskForThemOrUntilTheFirstFrameThatDrawsOrTheNextPage) {
    PictureFiles pictures(findResourceFolder());
    ASSERT_GT(pictures.pixelsOf("image/default/splash-icon.png")->width, 0);
    // Ending a frame lets go of pixels that were not asked for during it. These were, so they last
    // until the end of the next frame, in which nobody asks.
    pictures.endFrame();
    EXPECT_EQ(pictures.decodedCount(), 1U) << "asked in the frame that has just ended";
    pictures.endFrame();
    EXPECT_EQ(pictures.decodedCount(), 0U);

    pictures.preload("image/default/age.png");
    // Decoding ahead goes on in the background, so this polls, for 500 * 10 ms = 5 s at most.
    for (int tries = 0; tries < 500 && pictures.decodedCount() == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pictures.endFrame();
    pictures.endFrame();
    EXPECT_EQ(pictures.decodedCount(), 1U) << "decoded ahead of its first frame";
    // The first request ends the protection of a picture decoded ahead: from here on it goes like
    // any other, after a whole frame without a request.
    pictures.pixelsOf("image/default/age.png");
    pictures.endFrame();
    pictures.endFrame();
    EXPECT_EQ(pictures.decodedCount(), 0U);

    // Decoded ahead for the page that comes next, as the pressed looks of its buttons: kept while the page
    // before settles, and let go once the next one has, unless a frame has drawn them.
    pictures.preload("image/default/age.png");
    pictures.preload("image/default/splash-icon.png");
    for (int tries = 0; tries < 500 && pictures.decodedCount() < 2; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The first settling belongs to the page before, so both pictures stay. The second one, below,
    // belongs to the page they were decoded for: it drops the splash icon, which no frame has
    // drawn, and leaves the other to the end of its frames.
    pictures.settle();
    EXPECT_EQ(pictures.decodedCount(), 2U) << "decoded for a page that has not come yet";
    pictures.pixelsOf("image/default/age.png");
    pictures.settle();
    EXPECT_EQ(pictures.decodedCount(), 1U) << "the one that a frame drew stays while frames ask for it";
    EXPECT_FALSE(pictures.isLibraryOpen()) << "a settled page with nothing left to decode needs no library";
    pictures.endFrame();
    pictures.endFrame();
    EXPECT_EQ(pictures.decodedCount(), 0U);
    // The library was closed when the page settled; asking for a picture that is no longer decoded
    // opens it again.
    EXPECT_GT(pictures.pixelsOf("image/default/age.png")->width, 0);
    EXPECT_TRUE(pictures.isLibraryOpen());
}

/// True while the process has the library mapped.
bool isMapped(const char* library) {
    // RTLD_NOLOAD gives a handle only if the library is loaded already, and never loads it. A
    // handle obtained this way still counts as a reference, so without the dlclose the check
    // itself would keep the library mapped.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

/// Counts the times that the sound library has come, as the main loop is woken for it.
class LibraryArrivals {
public:
    // The function returned holds a pointer to this object, which therefore has to outlive the
    // sound that calls it. The tests declare it before the sound for that reason.
    std::function<void()> wake() {
        return [this] {
            const std::scoped_lock lock(mutex_);
            ++count_;
            arrived_.notify_all();
        };
    }
    /// Waits, at most long enough for any machine, for the `count`th.
    bool reached(int count) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, std::chrono::seconds(30), [&] { return count_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    int count_ = 0;
};

TEST(Sound, OpensTheLibraryAsideAndLetsItAndTheDeviceGoAfterASpellOfSilence) {
    // SDL's dummy driver plays into nothing, so the test needs no sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr const char* mixer = "libSDL2_mixer-2.0.so.0";
    // The sound reads this variable as its clock, so ten seconds of silence pass without any
    // waiting.
    double now = 100;
    LibraryArrivals arrivals;
    MixerSound sound(findResourceFolder(), [&now] { return now; }, arrivals.wake());
    sound.preload("sound/btn.mp3");
    ASSERT_TRUE(arrivals.reached(1));
    EXPECT_FALSE(sound.isDeviceOpen()) << "what waited is done on the main loop's next turn";
    sound.update();
    ASSERT_TRUE(sound.isDeviceOpen());
    // The device opened at 100 and rests after 10 s of silence. At 109.5 it is still open with 0.5
    // s to go, and at 110 it closes.
    now += 9.5;
    sound.update();
    EXPECT_TRUE(sound.isDeviceOpen());
    EXPECT_DOUBLE_EQ(sound.secondsUntilRest().value_or(0), 0.5);
    now += 0.5;
    sound.update();
    EXPECT_FALSE(sound.isDeviceOpen());
    EXPECT_EQ(sound.secondsUntilRest(), std::nullopt);
    // A driver's own threads, as ALSA's that looks for new devices, go with it, and so do the library and
    // the dozen that it brought.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    EXPECT_FALSE(sound.isLibraryOpen());
    EXPECT_FALSE(isMapped(mixer));

    sound.play("sound/btn.mp3");
    ASSERT_TRUE(arrivals.reached(2));
    sound.update();
    EXPECT_TRUE(sound.isDeviceOpen());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    // Lets the device and the library go at once, without the 10 s of silence.
    sound.shutDown();
    EXPECT_FALSE(sound.isDeviceOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    EXPECT_FALSE(isMapped(mixer));

    // Opened ahead, as after the first frame, and no effect came: as with sound switched off.
    sound.openLibrarySoon();
    ASSERT_TRUE(arrivals.reached(3));
    sound.update();
    EXPECT_TRUE(sound.isLibraryOpen());
    EXPECT_FALSE(sound.isDeviceOpen());
    now += 10;
    sound.update();
    EXPECT_FALSE(sound.isLibraryOpen());
    EXPECT_FALSE(isMapped(mixer));
}

TEST(Sound, AnEffectAskedForWhileTheLibraryOpensSoundsWhenItComesUnlessTheGameWentAway) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool goesAway : {false, true}) {
        double now = 100;
        LibraryArrivals arrivals;
        MixerSound sound(findResourceFolder(), [&now] { return now; }, arrivals.wake());
        sound.play("sound/btn.mp3");
        // The pause comes while the effect still waits for the library. It must cancel the
        // playing, but not the loading.
        if (goesAway)
            sound.pauseAll();
        ASSERT_TRUE(arrivals.reached(1));
        sound.update();
        ASSERT_TRUE(sound.isDeviceOpen()) << "it is loaded in either case";
        // The device stays while something plays; the effect lasts longer than this test.
        now += 10;
        sound.update();
        // In silence the device closes after 10 s, so its being open shows that the effect is
        // playing.
        EXPECT_EQ(sound.isDeviceOpen(), !goesAway) << goesAway;
    }
}

// Runs a local server with one path for each kind of awkward reply, and a transport to fetch them
// with. The handler of /silent blocks until the test is over, so the order in which things end
// matters.
class Curl : public testing::Test {
protected:
    Curl() {
        server.Post("/echo", [](const auto& request, auto& reply) {
            reply.status = 201;
            reply.body = request.get_header_value("X-Name") + request.body;
        });
        // 17 << 20 bytes are 17 MiB, more than the transport accepts.
        server.Get("/huge", [](const auto&, auto& reply) { reply.body.assign(17 << 20, 'x'); });
        server.Get("/elsewhere", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        // Fast enough for the read time-out, and never done.
        server.Get("/drip", [](const auto&, auto& reply) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                return sink.write("drip", 4);
            });
        });
        // A promise can be set only once and gives its future only once, so a test may ask for
        // this path a single time.
        server.Get("/silent", [this](const auto&, auto&) {
            silentWasAsked.set_value();
            testIsOver.get_future().wait();
        });
        // The port is bound before the thread starts, so its number is known here. The loop below
        // then waits until the server runs, before any test sends it a request.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Curl() override {
        // Releases the handler of /silent first. Otherwise its thread would block for ever, and
        // the listener, which is joined when the members are destroyed, would not end.
        testIsOver.set_value();
        server.stop();
    }

    HttpResponse fetch(const HttpRequest& request, std::chrono::seconds limit = std::chrono::minutes(1)) {
        return fetchThrough(*transport, request, limit);
    }

    static HttpResponse fetchThrough(HttpTransport& through, const HttpRequest& request,
                                     std::chrono::seconds limit = std::chrono::minutes(1)) {
        // Shared with the callback, because a reply may still come after this function has given
        // up waiting. A promise on the stack would be gone by then.
        const auto reply = std::make_shared<std::promise<HttpResponse>>();
        through.send(request, {}, [reply](HttpResponse response) { reply->set_value(std::move(response)); });
        auto future = reply->get_future();
        if (future.wait_for(limit) != std::future_status::ready) {
            ADD_FAILURE() << "no end to " << request.url;
            // -1 and not 0, since 0 is what the transport reports for a failed request: a request
            // without an end must not pass for one that was refused.
            return {-1, ""};
        }
        return future.get();
    }

    std::promise<void> silentWasAsked;
    std::promise<void> testIsOver;
    httplib::Server server;
    std::string base;
    std::jthread listener;
    // Optional so that a test can destroy the transport early. Declared last, it is the first
    // member to go, while the server and the promises are still there.
    std::optional<CurlTransport> transport{std::in_place};
};

TEST_F(Curl, RefusesHugeRepliesAndOtherProtocols) {
    // /huge fails by its size, /elsewhere by redirecting to a file, and the last two by their URL
    // alone. None may hand over part of a body.
    for (const std::string& url :
         {base + "/huge", base + "/elsewhere", std::string("file:///etc/passwd"), std::string("")}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body.size(), 0U) << url;
    }
}

// The server would answer any client that skips the check.
TEST_F(Curl, RefusesAServerWhoseCertificateNobodyVouchesFor) {
    const TemporaryFolder folder;
    const std::string key = folder.path() + "/key.pem";
    const std::string certificate = folder.path() + "/certificate.pem";
    // The certificate names the right address and is valid for a day, so the only thing wrong with
    // it is that it is signed by itself.
    ASSERT_EQ(Program({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-days",
                       "1", "-keyout", key, "-out", certificate})
                  .end(0),
              0);
    // Port 0 lets the system choose a free one. The server prints it in a line such as "ACCEPT
    // address:port", whose first 7 characters are cut off below.
    const Program server(
        {"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", certificate, "-key", key, "-www"});
    std::string line;
    while (!line.starts_with("ACCEPT ")) {
        line = server.nextLine();
        ASSERT_FALSE(line.empty()) << "the server did not start";
    }
    EXPECT_EQ(fetch({.url = "https://" + line.substr(7) + "/"}).status, 0);
}

TEST_F(Curl, GivesUpOnAServerThatKeepsSilent) {
    // Well before the usual 30 s.
    EXPECT_EQ(fetch({.url = base + "/silent", .readTimeoutSeconds = 1}, std::chrono::seconds(20)).status, 0);
}

TEST_F(Curl, GivesUpOnAReplyThatNeverEnds) {
    // A piece comes every 250 ms, so a limit on silence would never strike; only the limit on the
    // whole request ends this one.
    EXPECT_EQ(fetch({.url = base + "/drip", .totalTimeoutSeconds = 1}, std::chrono::seconds(20)).status, 0);
}

TEST_F(Curl, ASilentServerHoldsUpNeitherOtherRequestsNorTheShutdown) {
    std::atomic<bool> wasAnswered = false;
    transport->send({.url = base + "/silent"}, {}, [&](const HttpResponse&) { wasAnswered = true; });
    // Only once the server has the request is it certain that the echo below overlaps with it.
    silentWasAsked.get_future().wait();

    // The length is given because the body has a zero byte in the middle, at which a C string
    // would end.
    const std::string body("a\0b", 3);
    const HttpResponse echo = fetch({HttpRequest::Method::Post, base + "/echo", {"X-Name: n"}, body});
    EXPECT_EQ(echo.status, 201);
    EXPECT_EQ(echo.body, 'n' + body);
    // Has to return although /silent is still unanswered, and must drop its callback, which refers
    // to a local variable.
    transport.reset();
    EXPECT_FALSE(wasAnswered);
}

// The built-in server's requests never leave the process: there is no socket that anybody else could take.
TEST_F(Curl, HandsTheBuiltInServersRequestsToItInsideTheProcessAndAllOthersOn) {
    const TemporaryFolder folder;
    // This server does not listen, so a reply to its URL can only have come from inside the
    // process. The shared one listens, and its requests go on through the curl transport.
    server::GameServer builtIn({.dataFolder = folder.path() + "/in", .listens = false});
    const server::GameServer shared({.dataFolder = folder.path() + "/shared"});
    std::optional<server::BuiltInTransport> both(std::in_place, builtIn, *transport);
    const auto get = [&](const std::string& url) { return fetchThrough(*both, {.url = url}); };

    const HttpResponse clock = get(builtIn.baseUrl() + "clock.action");
    EXPECT_EQ(clock.status, 200);
    EXPECT_THAT(clock.body, testing::StartsWith(R"({"status":"0","data":")"));
    EXPECT_EQ(get(builtIn.baseUrl() + "nothing.action").status, 404);
    // A pack is binary, and the same from every server.
    const std::string pack = "upload/get.action?name=moresudoku%2Feasy%2F1.sd.zip";
    const HttpResponse inside = get(builtIn.baseUrl() + pack);
    EXPECT_EQ(inside.status, 200);
    // A zero byte shows that binary data passes whole.
    EXPECT_THAT(inside.body, testing::HasSubstr(std::string(1, '\0')));
    EXPECT_EQ(inside.body, get(shared.baseUrl() + pack).body);

    // "~~~" is "fn5+" in Base64, which a query must carry escaped, as "+" stands for a blank. Each server
    // reads the game's requests alike, whether they come over the wire or not.
    for (const std::string& server : {builtIn.baseUrl(), shared.baseUrl()}) {
        const HttpResponse joined = fetchThrough(
            *both,
            {HttpRequest::Method::Post,
             server + "sdregister.action?easy=0&normal=0&hard=0&r1=0&r2=0&r3=0&r4=0&t=sdtrophyguanka",
             {"Content-Type: application/json; charset=utf-8"},
             R"({"name":"fn5+","pwd":"b3BlbiBzZXNhbWU=","head":"3","nick":"","country":"44","gender":"-1",)"
             R"("age":"-1","guanka":"0","score":"0","complete":"1 2 3 4 5 6",)"
             R"("besttime":"10 20 30 40 50 60","avgtime":"11 21 31 41 51 61"})"});
        EXPECT_THAT(joined.body, testing::StartsWith(R"({"status":"0")")) << server;
    }
    const std::pair<std::string, std::string> names[] = {{"fn5%2B", R"({"status":"1"})"},
                                                         {"fn5+", R"({"status":"2"})"}};
    // In a query "fn5%2B" is read as "fn5+", the name just registered, and "fn5+" as "fn5" and a
    // blank, which nobody has registered. Hence the two different answers, the same from both
    // servers.
    for (const auto& [name, status] : names) {
        const std::string query = "exist.action?username=" + name;
        EXPECT_EQ(get(builtIn.baseUrl() + query).body, status) << name;
        EXPECT_EQ(get(shared.baseUrl() + query).body, status) << name;
    }
    // The echo server is neither of the two game servers, so this request must be passed on with
    // its method, header and body.
    EXPECT_EQ(fetchThrough(*both, {HttpRequest::Method::Post, base + "/echo", {"X-Name: n"}, "!"}).body,
              "n!");

    // One cancelled before it runs is dropped, and none is left running when the transport goes.
    std::stop_source cancelled;
    cancelled.request_stop();
    std::atomic<bool> wasAnswered = false;
    both->send({.url = builtIn.baseUrl() + "clock.action"}, cancelled.get_token(),
               [&](const HttpResponse&) { wasAnswered = true; });
    // Destroying the transport first makes sure that no callback can still come when the flag is
    // checked.
    both.reset();
    EXPECT_FALSE(wasAnswered);
}

TEST(BuiltInTransport, ReadsTheQueryAsAServerReadsItOffTheWire) {
    struct Case {
        std::string url;
        std::string path;
        std::multimap<std::string, std::string> query;
    };
    const std::string base = "http://localhost/myweb/";
    // Empty pairs between two "&" are skipped, a name without "=" gets an empty value, and a
    // broken escape such as "%zz" stays as it is. "+" means a blank in the query only: in the path
    // it remains a plus, though escapes are decoded there too. Whatever follows "#" is dropped.
    const Case cases[] = {
        {base + "clock.action", "/myweb/clock.action", {}},
        {base + "exist.action?username=fn5%2B%2F%3D%3d", "/myweb/exist.action", {{"username", "fn5+/=="}}},
        {base + "a.action?x=1+2&y=%E6%95%B0%20&x=3",
         "/myweb/a.action",
         {{"x", "1 2"}, {"y", "数 "}, {"x", "3"}}},
        {base + "a.action?empty=&flag&&p%2Bq=%zz%4",
         "/myweb/a.action",
         {{"empty", ""}, {"flag", ""}, {"p+q", "%zz%4"}}},
        {base + "upload/get%2Eaction?name=a+b#part", "/myweb/upload/get.action", {{"name", "a b"}}},
        {base + "a+b%20c.action", "/myweb/a+b c.action", {}},
    };
    for (const Case& expected : cases) {
        const server::Request request = server::requestOf({.url = expected.url});
        EXPECT_EQ(request.method, server::Method::Get) << expected.url;
        EXPECT_EQ(request.path, expected.path) << expected.url;
        // Names may repeat. A multimap keeps equal names in the order of their insertion, so x
        // must give "1 2" before "3".
        EXPECT_EQ(request.query, expected.query) << expected.url;
        // No connection is involved, so there is no address of a client to report.
        EXPECT_EQ(request.address, "") << expected.url;
    }
    const server::Request post = server::requestOf(
        {HttpRequest::Method::Post, base + "sdlogin.action?t=x", {}, std::string("{\0}", 3)});
    EXPECT_EQ(post.method, server::Method::Post);
    EXPECT_EQ(post.body, std::string("{\0}", 3));
}

} // namespace
} // namespace sudoku
