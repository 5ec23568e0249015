// Times the first showing of the windows on the day's road as the user meets
// it: each sample starts the program afresh on a virtual X server (Xvfb) with
// its own home folder holding a test of 1,000 points with 4 head and 4
// reaction gauges, loads that test through the load window, then clicks the
// controls of the road one after the other with real X button presses (XTEST)
// and times, from each press, the mapping of the window it opens and that
// window's last drawing seen by the X server (DAMAGE), the drawing taken as
// ended once the window has been quiet for a while (the frames of a clip that
// plays in the window not counted). Prints the median of the samples as a
// table.
//   first_showings <program> [samples] [display number]
//
// The controls are found by the fixed layouts of the windows: each window is
// looked up by its title (_NET_WM_NAME), and a control is clicked at its
// place in twips (15 to the pixel) from the window's top-left corner.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "record/record_file.h"
#include "record/test_record.h"
#include "tools/thousand_point_test.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// --- The test the road loads ---------------------------------------------------

// The first shipped sample made the test of 1,000 points that the drawing
// recordings and the window benchmarks load as well.
bool WriteRoadTest(const QString& sample, const QString& path) {
    auto record = std::make_unique<record::TestRecord>();
    if (!record::ReadTestRecord(*record, sample)) return false;
    samples::MakeThousandPointTest(*record);
    return record::WriteTestRecord(*record, path);
}

// --- The X server as the tool watches it ----------------------------------------

// A rectangle in pixels of a window.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool holds(const xcb_rectangle_t& r) const {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
};

struct TopWindow {
    xcb_damage_damage_t damage = 0;
    xcb_damage_damage_t drawn = 0;  // every rectangle drawn
    int width = 0, height = 0;
    bool mapped = false;
    // Where a clip plays: its frames after the window's first drawing are no
    // drawing of the window.
    std::vector<Area> clips;
    std::optional<Clock::time_point> mappedAt;
    std::optional<Clock::time_point> lastDamage;
};

class Display {
public:
    explicit Display(const std::string& name) {
        connection_ = xcb_connect(name.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "first_showings: cannot connect to %s\n", name.c_str());
            std::exit(1);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "first_showings: the X server has no DAMAGE\n");
            std::exit(1);
        }
        damageEvent_ = damage->first_event;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Reads what the server reported for up to `ms`.
    void pump(int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                handle(event, Clock::now());
                free(event);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, int(std::min<long long>(left, 5)));
        }
    }

    // The mapped top-level windows whose title starts with `title`, newest last.
    std::vector<xcb_window_t> mappedTitled(const std::string& title) {
        std::vector<xcb_window_t> found;
        for (xcb_window_t w : order_)
            if (windows_[w].mapped && titleOf(w).rfind(title, 0) == 0) found.push_back(w);
        return found;
    }

    // Waits up to `ms` for a new mapping of a window titled `title` (one not in
    // `known`).
    std::optional<xcb_window_t> waitForNew(const std::string& title, const std::vector<xcb_window_t>& known,
                                           int ms) {
        const auto end = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < end) {
            for (xcb_window_t w : mappedTitled(title))
                if (std::find(known.begin(), known.end(), w) == known.end()) return w;
            pump(2);
        }
        return std::nullopt;
    }

    // Waits until `w` has not been drawn on for `quietMs` (at most `ms`).
    void waitQuiet(xcb_window_t w, int quietMs, int ms) {
        const auto start = Clock::now();
        for (;;) {
            pump(5);
            const auto now = Clock::now();
            const auto& last = windows_[w].lastDamage;
            const auto since = last ? *last : start;
            if (MsSince(std::max(since, start), now) >= quietMs || MsSince(start, now) >= ms) return;
        }
    }
    // Waits until no window has been drawn on for `quietMs` (at most `ms`).
    void waitAllQuiet(int quietMs, int ms) {
        const auto start = Clock::now();
        for (;;) {
            pump(5);
            const auto now = Clock::now();
            auto last = start;
            for (auto& [w, info] : windows_)
                if (info.lastDamage) last = std::max(last, *info.lastDamage);
            if (MsSince(last, now) >= quietMs || MsSince(start, now) >= ms) return;
        }
    }

    TopWindow& info(xcb_window_t w) { return windows_[w]; }

    // Marks the place in twips of a clip that plays in the windows titled
    // `title`: a drawing that lies wholly inside it is a frame of the clip.
    void clipIn(const std::string& title, int x, int y, int width, int height) {
        clips_.push_back(
            {title, Area{x / 15, y / 15, (x + width + 14) / 15 - x / 15, (y + height + 14) / 15 - y / 15}});
    }

    // The window's top-left corner on the screen.
    std::pair<int, int> origin(xcb_window_t w) {
        auto* reply = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr);
        if (!reply) return {0, 0};
        const std::pair<int, int> at{reply->dst_x, reply->dst_y};
        free(reply);
        return at;
    }

    // Puts the window above the others, as a window manager does when the
    // user clicks into it.
    void raise(xcb_window_t w) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(connection_);
    }

    void movePointer(int x, int y) {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x),
                            int16_t(y), 0);
        xcb_flush(connection_);
    }
    // A press and release of the first button where the pointer is; the time
    // of the press.
    Clock::time_point click() {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        const auto pressed = Clock::now();
        xcb_flush(connection_);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
        return pressed;
    }
    // Return typed into the window `w` (given the keyboard focus first).
    void pressReturn(xcb_window_t w) {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        const uint8_t key = keycodeOf(0xff0d);
        xcb_test_fake_input(connection_, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
    }

    // Writes the screen as a PPM picture (for tracing the road).
    void snapshot(const std::string& path) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        auto* reply =
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                nullptr);
        if (!reply) return;
        const uint8_t* data = xcb_get_image_data(reply);
        FILE* out = std::fopen(path.c_str(), "wb");
        if (out) {
            std::fprintf(out, "P6 %d %d 255\n", screen->width_in_pixels, screen->height_in_pixels);
            for (int i = 0; i < screen->width_in_pixels * screen->height_in_pixels; ++i) {
                const uint8_t rgb[3] = {data[4 * i + 2], data[4 * i + 1], data[4 * i]};
                std::fwrite(rgb, 1, 3, out);
            }
            std::fclose(out);
        }
        free(reply);
    }

    std::string titleOf(xcb_window_t w) {
        for (auto [property, type] : {std::pair{netWmName_, utf8_},
                                      std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_STRING)}}) {
            auto* reply = xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr);
            if (!reply) continue;
            std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                              std::size_t(xcb_get_property_value_length(reply)));
            free(reply);
            (void)type;
            if (!title.empty()) return title;
        }
        return {};
    }

private:
    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : 0;
        free(reply);
        return a;
    }

    uint8_t keycodeOf(uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr);
        uint8_t found = 36;
        if (reply) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
            for (int k = 0; k < count; ++k)
                for (int s = 0; s < reply->keysyms_per_keycode; ++s)
                    if (syms[k * reply->keysyms_per_keycode + s] == keysym) {
                        found = uint8_t(setup->min_keycode + k);
                        k = count;
                        break;
                    }
            free(reply);
        }
        return found;
    }

    void handle(xcb_generic_event_t* event, Clock::time_point now) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto it = windows_.find(notify->drawable);
            if (it != windows_.end()) {
                // A window with a clip is followed by the rectangles drawn,
                // to tell the clip's frames from the window's own drawing;
                // the others by the damage as it appears after each clearing.
                const bool drawn = notify->damage == it->second.drawn;
                const auto& clips = it->second.clips;
                if (clips.empty() ? !drawn
                                  : drawn && std::none_of(clips.begin(), clips.end(), [&](const Area& clip) {
                                        return clip.holds(notify->area);
                                    }))
                    it->second.lastDamage = now;
                if (!drawn) {
                    xcb_damage_subtract(connection_, notify->damage, XCB_NONE, XCB_NONE);
                    xcb_flush(connection_);
                }
            }
            return;
        }
        switch (type) {
            case XCB_CREATE_NOTIFY: {
                auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // Tooltips and menus pop up above the windows without being any.
                if (create->parent != root_ || create->override_redirect) return;
                TopWindow& w = windows_[create->window];
                w.width = create->width;
                w.height = create->height;
                order_.push_back(create->window);
                w.damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, w.damage, create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                w.drawn = xcb_generate_id(connection_);
                xcb_damage_create(connection_, w.drawn, create->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection_);
                return;
            }
            case XCB_MAP_NOTIFY: {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                auto it = windows_.find(map->window);
                if (it == windows_.end()) return;
                it->second.mapped = true;
                it->second.mappedAt = now;
                it->second.clips.clear();
                const std::string title = titleOf(map->window);
                for (const auto& [prefix, area] : clips_)
                    if (title.rfind(prefix, 0) == 0) it->second.clips.push_back(area);
                if (std::getenv("FIRST_SHOWINGS_TRACE"))
                    std::fprintf(stderr, "mapped %08x \"%s\" %dx%d\n", map->window, title.c_str(),
                                 it->second.width, it->second.height);
                return;
            }
            case XCB_UNMAP_NOTIFY: {
                auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                auto it = windows_.find(unmap->window);
                if (it != windows_.end()) it->second.mapped = false;
                return;
            }
            case XCB_DESTROY_NOTIFY: {
                auto* destroy = reinterpret_cast<xcb_destroy_notify_event_t*>(event);
                windows_.erase(destroy->window);
                order_.erase(std::remove(order_.begin(), order_.end(), destroy->window), order_.end());
                return;
            }
            default:
                return;
        }
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
    xcb_atom_t netWmName_ = 0;
    xcb_atom_t utf8_ = 0;
    std::map<xcb_window_t, TopWindow> windows_;
    std::vector<xcb_window_t> order_;
    std::vector<std::pair<std::string, Area>> clips_;
};

// --- The road ---------------------------------------------------------------------

// Window titles (their beginnings).
const std::string kMenu = "Rilvanto";
const std::string kFileOperations = "ファイル操作選択";
const std::string kLoad = "データファイルの読み込み";
const std::string kReadings = "個別変位データ編集";
const std::string kGraph = "グラフ";
const std::string kCorrection = "変位補正";
const std::string kCreep = "クリープ係数";
const std::string kFrictionLoss = "摩擦損失量設定";
const std::string kScaleQuestion = "スケール情報";
const std::string kAverages = "平均値データ編集";
const std::string kPlan = "荷重管理";
const std::string kPointEditor = "データポイント編集";
const std::string kTableEditor = "荷重段階数値編集";
const std::string kLinkSettings = "ｼﾘｱﾙﾎﾟｰﾄ設定";
const std::string kSettingsQuestion = "シリアルポート設定の確認";
const std::string kPowerQuestion = "TC-31K電源の確認";
const std::string kInstrumentMenu = "測定器の接続";
const std::string kCommands = "コマンドの設定";
const std::string kLoggerMemory = "データメモリー読み込み";
const std::string kPanel = "測定器コントロールパネル";

// A control: the window it is on and its centre in twips from the window's
// top-left corner.
struct Control {
    const std::string* window;
    int x, y;
};

constexpr int kQuietMs = 250;
constexpr int kWaitMs = 8000;

struct Timing {
    double mapMs = -1;
    double drawnMs = -1;
};

class Run {
public:
    Run(Display& display, pid_t program) : display_(display), program_(program) {}

    // The window titled `title` the user sees, newest first.
    std::optional<xcb_window_t> window(const std::string& title) {
        auto found = display_.mappedTitled(title);
        if (title == kMenu) {
            // The start window and the main menu share the title; the menu is
            // the one mapped last.
            if (found.empty()) return std::nullopt;
            return found.back();
        }
        if (found.empty()) return std::nullopt;
        return found.back();
    }

    // Points at the control, lets the window settle, and clicks; the press time.
    std::optional<Clock::time_point> press(const Control& control) {
        auto w = window(*control.window);
        if (!w) {
            std::fprintf(stderr, "first_showings: no window \"%s\" to click on\n", control.window->c_str());
            return std::nullopt;
        }
        display_.raise(*w);
        const auto [left, top] = display_.origin(*w);
        display_.movePointer(left + control.x / 15, top + control.y / 15);
        display_.waitAllQuiet(kQuietMs, 3000);
        if (const char* trace = std::getenv("FIRST_SHOWINGS_TRACE")) {
            std::fprintf(stderr, "click in \"%s\" at %d, %d at %.6f s\n", control.window->c_str(), control.x,
                         control.y, std::chrono::duration<double>(Clock::now().time_since_epoch()).count());
            display_.snapshot(std::string(trace) + "/shot" + std::to_string(++shots_) + ".ppm");
        }
        return display_.click();
    }

    // Clicks the control and times the first showing of the window `target`.
    std::optional<Timing> open(const Control& control, const std::string& target) {
        const auto known = display_.mappedTitled(target);
        const auto pressed = press(control);
        if (!pressed) return std::nullopt;
        return timeShowing(*pressed, target, known);
    }

    std::optional<Timing> timeShowing(Clock::time_point pressed, const std::string& target,
                                      const std::vector<xcb_window_t>& known) {
        const auto shown = display_.waitForNew(target, known, kWaitMs);
        if (!shown) {
            std::fprintf(stderr, "first_showings: \"%s\" did not appear\n", target.c_str());
            return std::nullopt;
        }
        display_.waitQuiet(*shown, kQuietMs, kWaitMs);
        const TopWindow& info = display_.info(*shown);
        Timing t;
        if (info.mappedAt) t.mapMs = MsSince(pressed, *info.mappedAt);
        if (info.lastDamage) t.drawnMs = MsSince(pressed, *info.lastDamage);
        return t;
    }

    // Answers the question titled `title` with its default button (Return)
    // and times the showing of `target` that follows.
    std::optional<Timing> answer(const std::string& title, const std::string& target) {
        auto w = window(title);
        if (!w) return std::nullopt;
        const auto known = display_.mappedTitled(target);
        display_.waitAllQuiet(kQuietMs, 3000);
        const auto pressed = Clock::now();
        display_.pressReturn(*w);
        if (target.empty()) {
            display_.waitAllQuiet(kQuietMs, 3000);
            return Timing{};
        }
        return timeShowing(pressed, target, known);
    }

    bool alive() { return waitpid(program_, nullptr, WNOHANG) == 0; }

    Display& display_;
    pid_t program_;
    int shots_ = 0;
};

struct Row {
    std::string step;
    std::vector<Timing> samples;
};

void Record(std::vector<Row>& rows, std::size_t& at, const std::string& step,
            const std::optional<Timing>& t) {
    if (at >= rows.size()) rows.push_back({step, {}});
    if (t) rows[at].samples.push_back(*t);
    ++at;
}

// One fresh start of the program and the road; the rows in road order.
bool Sample(const std::string& displayName, const std::string& program, std::vector<Row>& rows) {
    const QString programFolder = QString::fromStdString(program).section(QLatin1Char('/'), 0, -2);
    QDir home(QDir::tempPath() + QStringLiteral("/first-showings-%1").arg(getpid()));
    home.removeRecursively();
    QDir().mkpath(home.path() + QStringLiteral("/config"));
    QDir().mkpath(home.path() + QStringLiteral("/data"));
    if (!WriteRoadTest(programFolder + QStringLiteral("/data/SampleData1.cmf"),
                       home.path() + QStringLiteral("/test.gaf"))) {
        std::fprintf(stderr, "first_showings: cannot write the test\n");
        return false;
    }

    Display display(displayName);
    const auto started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const std::string h = home.path().toStdString();
        setenv("HOME", h.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (h + "/data").c_str(), 1);
        setenv("DISPLAY", displayName.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("QT_SCALE_FACTOR");
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run(display, child);
    // The instrument menu plays its clip from its opening on.
    display.clipIn(kInstrumentMenu, 120, 360, 1455, 1275);
    std::size_t at = 0;
    bool ok = true;
    const auto step = [&](const std::string& name, const std::optional<Timing>& t) {
        Record(rows, at, name, t);
        if (!t) ok = false;
        return t.has_value();
    };

    // The start window, then the main menu.
    const auto startWindow = display.waitForNew(kMenu, {}, 10000);
    std::optional<xcb_window_t> menu;
    if (startWindow) menu = display.waitForNew(kMenu, {*startWindow}, 12000);
    if (!menu) {
        std::fprintf(stderr, "first_showings: the main menu did not appear\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return false;
    }
    display.waitQuiet(*menu, kQuietMs, kWaitMs);
    {
        Timing t;
        t.mapMs = MsSince(started, *display.info(*menu).mappedAt);
        Record(rows, at, "start → main menu (from the program's start)", t);
    }

    // Load the test: "ファイル操作", "読み込み", the file, "読み込み実行".
    const auto loaded = [&] {
        if (!run.open({&kMenu, 1230, 5070}, kFileOperations)) return false;
        if (!run.open({&kFileOperations, 2940, 870}, kLoad)) return false;
        if (!run.press({&kLoad, 3540 + 900, 660 + 120})) return false;
        display.waitAllQuiet(kQuietMs, 3000);
        const auto before = display.mappedTitled(kMenu);
        if (!run.press({&kLoad, 7680, 660}) || !display.waitForNew(kMenu, before, kWaitMs)) return false;
        display.waitAllQuiet(kQuietMs, 3000);
        return run.window(kLoad) == std::nullopt;
    }();
    if (!loaded) {
        std::fprintf(stderr, "first_showings: the test was not loaded\n");
        ok = false;
    }

    if (ok) {
        step("\"ｸﾞﾗﾌ・ﾃﾞｰﾀ編集\" → readings window, 1,000 rows", run.open({&kMenu, 5550, 2850}, kReadings));
    }
    if (ok) {
        step("\"グラフ表示\" → graph window", run.open({&kReadings, 7507, 7327}, kGraph));
    }
    if (ok) {
        // The graph window opens on the load-displacement graph with the
        // correction window above it.
        while (run.window(kScaleQuestion)) run.answer(kScaleQuestion, {});
        step("\"ﾋﾞｼﾞｭｱﾙ補正\" → correction window",
             run.open({&kGraph, 540 + 6450 + 622, 840 + 180 + 142}, kCorrection));
    }
    if (ok)
        step("\"クリープ係数設定\" → creep-coefficient window", run.open({&kReadings, 7297, 4770}, kCreep));
    if (ok) {
        step("\"摩擦損失量設定\" → its scale question", run.open({&kReadings, 7507, 5602}, kScaleQuestion));
        if (ok) step("  Yes → friction-loss window", run.answer(kScaleQuestion, kFrictionLoss));
        while (ok && run.window(kScaleQuestion)) run.answer(kScaleQuestion, {});
    }
    if (ok) {
        step("\"平均値で編集する\" → averages window (graph, correction, creep, friction-loss open)",
             run.open({&kReadings, 7507, 5167}, kAverages));
    }
    // Back to the menu ("編集確定・終了") and on to the plan and its editors.
    if (ok) {
        const auto menus = display.mappedTitled(kMenu);
        if (!run.press({&kAverages, 5437, 7537}) || !display.waitForNew(kReadings, {}, kWaitMs) ||
            !run.press({&kReadings, 7507, 7860}) || !display.waitForNew(kMenu, menus, kWaitMs)) {
            std::fprintf(stderr, "first_showings: the main menu did not come back\n");
            ok = false;
        }
    }
    if (ok) step("\"荷重段階\" → plan window", run.open({&kMenu, 3390, 2850}, kPlan));
    if (ok) step("\"追加・削除編集\" → point editor", run.open({&kPlan, 9180, 5107}, kPointEditor));
    if (ok) step("\"数値表編集\" → table editor", run.open({&kPlan, 4740, 7237}, kTableEditor));

    // The program's peak memory so far.
    const auto peakMemory = [&] {
        Timing peak;
        QFile status(QStringLiteral("/proc/%1/status").arg(child));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    peak.mapMs = line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
        return peak;
    };
    // Every window above open.
    const Timing roadPeak = peakMemory();
    if (ok) Record(rows, at, "peak memory over the road (MB, in the map column)", roadPeak);

    // Back to the menu ("荷重管理終了") and on to the instrument windows by the
    // menu's instrument clip, the way in while the button beside it is
    // disabled. None of these windows opens the serial port on its showing
    // (only connecting and reading do), so no logger is needed.
    if (ok) {
        const auto menus = display.mappedTitled(kMenu);
        if (!run.press({&kPlan, 9180, 7177}) || !display.waitForNew(kMenu, menus, kWaitMs)) {
            std::fprintf(stderr, "first_showings: the main menu did not come back\n");
            ok = false;
        }
    }
    if (ok)
        step("instrument clip (\"測定器接続\") → link settings",
             run.open({&kMenu, 3390, 4020}, kLinkSettings));
    // The window's own settings, confirmed, and both questions answered OK.
    if (ok)
        step("\"O K\" → its settings question", run.open({&kLinkSettings, 3877, 4867}, kSettingsQuestion));
    if (ok) step("  OK → power question", run.answer(kSettingsQuestion, kPowerQuestion));
    if (ok) step("  OK → instrument menu", run.answer(kPowerQuestion, kInstrumentMenu));
    if (ok) step("\"ﾃﾞｰﾀﾒﾓﾘ読込\" → command window", run.open({&kInstrumentMenu, 2527, 587}, kCommands));
    if (ok) step("\"次へ\" → logger memory window", run.open({&kCommands, 2407, 4140}, kLoggerMemory));

    // Through the link settings again to the instrument menu's panel choice
    // ("計　　測", which shows it in the menu itself).
    const auto panelChoice = [&](const Control& way) {
        const bool shown =
            run.open(way, kLinkSettings) && run.open({&kLinkSettings, 3877, 4867}, kSettingsQuestion) &&
            run.answer(kSettingsQuestion, kPowerQuestion) && run.answer(kPowerQuestion, kInstrumentMenu) &&
            run.press({&kInstrumentMenu, 2527, 1007});
        if (!shown) {
            std::fprintf(stderr, "first_showings: the panel choice was not reached\n");
            ok = false;
        }
        return shown;
    };
    // "キャンセル" leads back to the link settings.
    if (ok && panelChoice({&kLoggerMemory, 3367, 2347}))
        step("\"標準パネル\" → standard control panel", run.open({&kInstrumentMenu, 2527, 587}, kPanel));
    // "閉じる" brings the main menu back, no data window being open.
    if (ok) {
        const auto menus = display.mappedTitled(kMenu);
        if (!run.press({&kPanel, 892, 2347}) || !display.waitForNew(kMenu, menus, kWaitMs)) {
            std::fprintf(stderr, "first_showings: the main menu did not come back\n");
            ok = false;
        }
    }
    if (ok && panelChoice({&kMenu, 3390, 4020}))
        step("\"小型パネル\" → small control panel", run.open({&kInstrumentMenu, 2527, 1007}, kPanel));
    // The kernel's mark can read lower once pages were given back unseen.
    if (ok) {
        Timing peak = peakMemory();
        peak.mapMs = std::max(peak.mapMs, roadPeak.mapMs);
        Record(rows, at, "peak memory with the instrument windows too (MB, in the map column)", peak);
    }
    kill(child, SIGTERM);
    for (int i = 0; i < 100 && run.alive(); ++i) usleep(20000);
    if (run.alive()) kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    home.removeRecursively();
    return ok;
}

double Median(std::vector<double> values) {
    values.erase(std::remove(values.begin(), values.end(), -1.0), values.end());
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_showings <program> [samples] [display number]\n");
        return 2;
    }
    const std::string program = argv[1];
    const int samples = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const std::string number = argc > 3 ? argv[3] : "77";
    const std::string displayName = ":" + number;

    // The tool, the server and the program ahead of the machine's other work
    // where that is allowed, so that the figures are the program's own.
    if (setpriority(PRIO_PROCESS, 0, -15) != 0)
        std::fprintf(stderr, "first_showings: running at normal priority; other load on the machine shows\n");

    // The virtual X server, with the extensions the tool needs.
    const pid_t server = fork();
    if (server == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", displayName.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               "+extension", "DAMAGE", "+extension", "XTEST", static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + number;
    struct stat st {};
    for (int i = 0; i < 200 && stat(socket.c_str(), &st) != 0; ++i) usleep(25000);
    usleep(200000);

    std::vector<Row> rows;
    int good = 0;
    for (int s = 0; s < samples; ++s) {
        std::fprintf(stderr, "first_showings: sample %d of %d\n", s + 1, samples);
        if (Sample(displayName, program, rows)) ++good;
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);

    std::printf("| step (first showing in the run) | map ms | last drawing ms |\n|---|---:|---:|\n");
    for (const Row& row : rows) {
        std::vector<double> maps, drawn;
        for (const Timing& t : row.samples) {
            maps.push_back(t.mapMs);
            drawn.push_back(t.drawnMs);
        }
        const double map = Median(maps);
        const double draw = Median(drawn);
        std::printf("| %s | %s | %s |\n", row.step.c_str(),
                    map < 0 ? "" : QString::number(map, 'f', 1).toUtf8().data(),
                    draw < 0 ? "" : QString::number(draw, 'f', 1).toUtf8().data());
    }
    std::printf("(median of %d fresh starts; %zu samples in all)\n", good, std::size_t(samples));
    return good == samples ? 0 : 1;
}
