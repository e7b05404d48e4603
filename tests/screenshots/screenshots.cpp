// Draws every window of the program offscreen, as a person sees it on a
// 1366x768 screen with a fixed font and the sample teams, into PNG files:
//   velmora_screenshots [--small] [--dark] OUTPUT_FOLDER [DEMO_TEAM_FOLDER]
// --small writes each picture in 256 colours, which windows need no more of;
// --dark draws them under a dark palette, as on a dark desktop.
#include "app/program.h"
#include "app_icon.h"
#include "binders/readable_colours.h"
#include "binders/binding.h"
#include "fakes/fake_platform.h"
#include "launch/run_log.h"
#include "qt_window_host.h"
#include "support/files.h"
#include "support/temp_folder.h"
#include "teams/loading_screen.h"
#include "windows/window_registry.h"

#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace velmora;

// Takes the loading window's picture part-way through a scan.
class ShotHost : public gui::QtWindowHost {
public:
    // Empty by default, and then repaints behave as in the base class. run() sets it only while it
    // takes the loading picture.
    std::function<void(TForm&)> onRepaint;
    void repaintForm(TForm& form) override {
        // The base class repaints first, so the callback sees the form after its own repaint was
        // handled.
        gui::QtWindowHost::repaintForm(form);
        if (onRepaint) onRepaint(form);
    }
};

// A ballpark of our own: grass, the infield dirt and the bases, seen from above.
void drawBallpark(const QString& path) {
    QPixmap picture(480, 360);
    picture.fill(QColor(40, 110, 40));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both foul lines run from here at 45 degrees, 220 across and 220 up, to (20, 110) and (460,
    // 110), so they meet at a right angle.
    const QPointF home(240, 330);
    QPainterPath fair;
    fair.moveTo(home);
    fair.lineTo(20, 110);
    // The control point lies above the picture, but the curve only goes halfway towards it: its
    // top is at y = 35, from a quarter of 110 twice and half of -40.
    fair.quadTo(240, -40, 460, 110);
    fair.closeSubpath();
    painter.fillPath(fair, QColor(60, 150, 60));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(home, QPointF(20, 110));
    painter.drawLine(home, QPointF(460, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 130, 80));
    // Each shape covers what was painted before it. The dirt hides the lower part of the foul
    // lines, the grass diamond then covers the middle of the dirt, and the bases come on top.
    painter.drawEllipse(QPointF(240, 250), 95, 95);
    painter.setBrush(QColor(60, 150, 60));
    const QPolygonF diamond{QPointF(240, 310), QPointF(300, 250), QPointF(240, 190), QPointF(180, 250)};
    painter.drawPolygon(diamond);
    painter.setBrush(Qt::white);
    for (const QPointF& base : diamond)
        painter.drawRect(QRectF(base - QPointF(5, 5), QSizeF(10, 10)));
    painter.setBrush(QColor(180, 130, 80));
    painter.drawEllipse(QPointF(240, 250), 9, 9);
    // Ends the painting before the pixmap is written to the file.
    painter.end();
    picture.save(path);
}

// A fresh Home Directory with the team folder inside it as a link. The link's
// target must be absolute: a relative one would be read from inside the Home
// Directory and lead nowhere.
class ShotHome {
public:
    explicit ShotHome(const std::string& demo) : root_(QDir::tempPath() + "/velmora-screenshots-XXXXXX") {
        const QString target = QFileInfo(QString::fromStdString(demo)).absoluteFilePath();
        ok_ = root_.isValid() && QDir().mkpath(root_.path() + "/zmp/dat") && QFileInfo(target).isDir();
        // A copy, which the pictures of the watched list may change.
        for (const QFileInfo& file : QDir(target).entryInfoList(QDir::Files))
            ok_ = ok_ && QFile::copy(file.absoluteFilePath(), root_.path() + "/zmp/dat/" + file.fileName());
    }
    bool ok() const { return ok_; }
    std::string path() const { return (root_.path() + "/zmp").toStdString(); }
    std::string operator/(const std::string& name) const { return path() + "/" + name; }

private:
    // Deletes the folder when it is destroyed, so this object has to outlive the program that
    // works in it.
    QTemporaryDir root_;
    bool ok_ = false;
};

// A box score as a DOS-era ZMP writes it: code page 437, ruled with its
// box-drawing characters, ended by DOS's end-of-file mark.
std::string dosBoxScore() {
    const std::string lines[] = {
        "  87 Salt Marsh at 87 Ash Grove, game 3 of 3",
        "",
        "              1  2  3  4  5  6  7  8  9    R  H  E",
        "  Salt Marsh  0  1  0  0  2  0  0  1  0    4  9  1",
        "  Ash Grove   1  0  0  3  0  0  0  1  x    5 11  0",
        "",
        "  W: D\x81rr (12-7)  L: Mu\xa4oz (9-11)  S: \x8fngstr\x94m (22)",
        "  HR: Kowalczyk (31), Br\x84ndle 2 (18)",
    };
    const size_t width = 52;
    const std::string rule(width, '\xc4');
    std::string text = "\xda" + rule + "\xbf\r\n";
    for (const std::string& line : lines) {
        text += "\xb3" + line + std::string(width - line.size(), ' ') + "\xb3\r\n";
        if (&line == &lines[0]) text += "\xc3" + rule + "\xb4\r\n";
    }
    return text + "\xc0" + rule + "\xd9\r\n\x1a";
}

class Session {
public:
    Session(const QString& out, const std::string& demo, bool small) : out_(out), home_(demo), small_(small) {
        if (!home_.ok()) return;
        platform_.cwd = home_.path();
        gui::registerWindows(host_);
        testing::writeFile(home_ / "velmora.ini",
                           "[Location]\r\nHome Directory=" + home_.path() +
                               "\r\nDAT Directory=" + home_ / "dat" +
                               "\r\n[ZMPVersions]\r\nLast Used=0\r\nSlot1File=wine baseball.exe\r\n"
                               "Slot1Description=ZMP 7\r\n[Options]\r\nOption Type=Team\r\n"
                               "Save All Options=1\r\n[Team Options]\r\nUse Visiting Team=1\r\n"
                               "Visiting Team=87saltma\r\nUse Home Team=1\r\nHome Team=87ashgro\r\n"
                               "Use Games=1\r\nNumber Of Games=3\r\n");
        // The statistics files the Statistic Files window lists.
        testing::writeFile(
            home_ / "velmora.ini",
            testing::readFile(home_ / "velmora.ini") +
                "[Stat File Options]\r\nUse Stats File Path=1\r\nStats File Path=" + home_ / "stats" +
                "\r\nUse Stats File=1\r\nStats File=season87\r\nUse Box Score File=1\r\n"
                "Box Score File=box0922\r\nUse Score Card File=1\r\nScore Card File=card0922\r\n");
        program_ = std::make_unique<Program>(platform_, host_);
        program_->createForms();
        program_->HomeForm->Show();
    }

    void run() {
        THomeForm& home = *program_->HomeForm;
        TOptionsForm& options = *program_->OptionsForm;
        // A team chosen with the mouse names itself and its neighbours.
        home.TeamList.userClick(3);
        shoot(*program_->HomeForm, "main-window");

        home.FilterBox.userType("1985");
        shoot(home, "main-window-filtered");
        home.FilterBox.userType("");

        // The Team Editor leaves a team file damaged: it leaves the list, and the status bar says why.
        const std::string damaged = home_ / "dat/86portal.dat";
        const std::string kept = testing::readFile(damaged);
        std::string broken = kept;
        broken[broken.find('\n') + 30] = 'x';
        testing::writeFile(damaged, broken);
        platform_.tellChanges(home_ / "dat", {{"86portal.dat"}});
        shoot(home, "main-window-watched");
        testing::writeFile(damaged, kept);
        platform_.tellChanges(home_ / "dat", {{"86portal.dat"}});

        // The card of that team, player by player.
        const std::string cardPath =
            program_->app.state().DatDirectory + "/" + home.TeamList.rows().at(3).caption;
        home.TeamList.userDoubleClick(3);
        if (TTeamCardForm* card = program_->TeamCardForms.find(cardPath)) {
            shoot(*card, "team-card");
            card->Close();
        } else {
            std::fprintf(stderr, "could not open the team card\n");
            ok_ = false;
        }

        whileModal([&] {
            const char* teamPath[] = {"options-1-option-types", "options-2-team-options",
                                      "options-4-misc-options", "options-5-statistic-file-options",
                                      "options-6-program-options"};
            shoot(options, teamPath[0]);
            options.AddVersionButton.userClick();
            shoot(options, "options-1-edit-versions");
            options.CancelSetVersionsButton.userClick();
            for (int i = 1; i < 5; ++i) {
                options.NextButton.userClick();
                shoot(options, teamPath[i]);
            }
            options.PreviousButton.userClick();
            options.PreviousButton.userClick();
            options.PreviousButton.userClick();
            options.PreviousButton.userClick();
            options.OptionTypeBox.userSelect(1);
            options.NextButton.userClick();
            shoot(options, "options-3-schedule-options");
            options.CancelButton.userClick();
        });
        home.SetOptions1.userClick();

        whileModal([&] {
            shoot(*program_->DirectoriesForm, "edit-directories");
            program_->DirectoriesForm->Close();
        });
        home.LaunchDirectories1.userClick();

        whileModal([&] {
            shoot(*program_->AboutForm, "about");
            program_->AboutForm->Close();
        });
        home.About1.userClick();

        const QString picture = QString::fromStdString(home_ / "ballpark.png");
        drawBallpark(picture);
        platform_.pictureAnswers.push_back(picture.toStdString());
        platform_.pictures[picture.toStdString()] = {PictureSize{480, 360}, {}};
        whileModal([&] {
            shoot(*program_->BallparksForm, "ballpark-pictures");
            program_->BallparksForm->Close();
        });
        home.BallparkPictures1.userClick();

        // What the newer run wrote: the statistics set and a box score.
        const std::string stats = home_ / "stats";
        QDir().mkpath(QString::fromStdString(stats));
        std::vector<WrittenFile> written;
        for (const char* extension : {".sts", ".stb", ".stp", ".sth", ".rot", ".std", ".res"}) {
            const std::string path = stats + "/season87" + extension;
            testing::writeFile(
                path, std::string(extension) == ".rot"
                          ? std::string("ROT\0\0\x03\x01\x05\x02", 9)
                          : "Player            AB    H   HR  AVG\r\nKowalczyk        561  171   31 .305\r\n");
            written.push_back({path, "statistics", extension != std::string(".sts")});
        }
        testing::writeFile(stats + "/box0922", dosBoxScore());
        written.push_back({stats + "/box0922", "box-score", true});

        // Three runs in the log, newest first in the history, one of them failed.
        appendRunRecord(runLogPath(home_.path()), {"2026-12-21 20:02:40",
                                                   "wine baseball.exe",
                                                   {"/v:87saltma", "/h:87ashgro", "/n:3", "/dh:x"},
                                                   true,
                                                   5,
                                                   2.5,
                                                   "/usr/bin/wine"});
        appendRunRecord(runLogPath(home_.path()), {"2026-12-21 20:14:09",
                                                   "wine baseball.exe",
                                                   {"/v:87saltma", "/h:87ashgro", "/n:3", "/dh:n", "/s:n"},
                                                   true,
                                                   0,
                                                   842.5,
                                                   "/usr/bin/wine"});
        appendRunRecord(runLogPath(home_.path()), {"2026-12-22 09:02:51",
                                                   "wine baseball.exe",
                                                   {"/v:87ashgro", "/h:87saltma", "/n:1"},
                                                   true,
                                                   0,
                                                   97.25,
                                                   "/usr/bin/wine",
                                                   written});
        home.RunHistory1.userClick();
        shoot(*program_->RunHistoryForm, "run-history");
        program_->RunHistoryForm->Close();

        // The files the options name, the box score chosen.
        home.StatisticFiles1.userClick();
        TStatisticFilesForm& files = *program_->StatisticFilesForm;
        for (size_t i = 0; i < files.FileList.rows().size(); ++i)
            if (files.FileList.rows()[i].cells[0] == "box0922")
                files.FileList.userSelect(static_cast<int>(i));
        shoot(files, "statistic-files");
        files.Close();

        home.Contents1.userClick();
        shoot(*program_->HelpForm, "help");
        program_->HelpForm->Close();

        // The loading window part-way through the scan: its progress at about
        // half the folder, drawn with the state of that moment.
        host_.onRepaint = [&](TForm& form) {
            if (form.name() != "LoadingScreen") return;
            const int position = static_cast<TLoadingScreen&>(form).ProgressBar1.position();
            QWidget* window = host_.windowOf(form);
            if (position == 0 || position > 5000 || !window || !window->isVisible()) return;
            gui::flushBindings(window);
            loading_ = window->grab().toImage();
        };
        home.RefreshButton.userClick();
        host_.onRepaint = nullptr;
        save(loading_, "loading");
    }

    // Every picture the run was to make, so a window left out is a failure too.
    static constexpr const char* expected[] = {"main-window",
                                               "main-window-filtered",
                                               "main-window-watched",
                                               "options-1-option-types",
                                               "options-1-edit-versions",
                                               "options-2-team-options",
                                               "options-3-schedule-options",
                                               "options-4-misc-options",
                                               "options-5-statistic-file-options",
                                               "options-6-program-options",
                                               "edit-directories",
                                               "about",
                                               "ballpark-pictures",
                                               "help",
                                               "run-history",
                                               "statistic-files",
                                               "loading"};

    // A Home Directory without its team folder would draw every window empty.
    bool ready() const { return home_.ok(); }

    // Joins the failures noted during the run with a check for names that were never saved. It
    // goes through the whole list, so one run reports every missing name in it.
    bool ok() const {
        bool ok = ok_;
        for (const char* name : expected)
            if (!written_.contains(name)) {
                std::fprintf(stderr, "no picture of %s was made\n", name);
                ok = false;
            }
        return ok;
    }

private:
    // Runs the person's part once the modal window opened by the next call is up.
    void whileModal(std::function<void()> person) {
        // A zero-delay timer fires once an event loop runs, which is the loop of the modal window.
        // The function is copied into the callback, because the argument is gone by then.
        QTimer::singleShot(0, [person] { person(); });
    }

    void shoot(TForm& form, const char* name) {
        QWidget* window = host_.windowOf(form);
        // Lets pending layout and paint events finish, so the picture shows the settled window.
        QApplication::processEvents();
        // A missing or hidden window becomes a null image, so that save() handles every failure in
        // one place.
        save(window && window->isVisible() ? window->grab().toImage() : QImage(), name);
    }

    void save(QImage picture, const char* name) {
        const QString path = QDir(out_).filePath(QString(name) + ".png");
        // AvoidDither leaves a picture of at most 256 colours undithered, so its flat areas stay
        // exact. Converting a null image gives a null image, and the check below still catches it.
        if (small_)
            picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (picture.isNull() || !picture.save(path)) {
            std::fprintf(stderr, "could not draw %s\n", name);
            ok_ = false;
            return;
        }
        // Reached only after the file was written, so ok() never counts a failed picture as made.
        written_.insert(name);
        std::printf("%s\n", path.toLocal8Bit().constData());
    }

    QString out_;
    ShotHome home_;
    testing::FakePlatform platform_;
    ShotHost host_;
    // Declared after the folder, the platform and the host, and so destroyed before them while
    // they still exist.
    std::unique_ptr<Program> program_;
    bool small_;
    bool ok_ = true;
    QImage loading_;
    QSet<QString> written_;
};

} // namespace

int main(int argc, char** argv) {
    bool small = false;
    bool dark = false;
    for (; argc > 1 && argv[1][0] == '-' && argv[1][1] == '-'; --argc, ++argv) {
        const std::string option = argv[1];
        if (option == "--small")
            small = true;
        else if (option == "--dark")
            dark = true;
        else
            argc = 0;
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: velmora_screenshots [--small] [--dark] OUTPUT_FOLDER [DEMO_TEAM_FOLDER]\n");
        return 2;
    }
    // A screen of the most common laptop size, the same on every machine.
    velmora::testing::TempFolder config;
    velmora::testing::writeFile(config / "screen.json",
                                R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366,)"
                                R"( "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM",
            QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config / "screen.json"));
    // The windows open at their own size, whatever a person's Velmora kept.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config / "xdg"));
    QApplication application(argc, argv);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
    if (dark) QApplication::setPalette(velmora::gui::darkPalette());
    // As the program does: the About window shows this icon.
    QApplication::setWindowIcon(velmora::gui::applicationIcon());

    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    const std::string demo = argc > 2 ? argv[2] : VELMORA_SOURCE_DIR "/data/demo";
    Session session(out, demo, small);
    if (!session.ready()) {
        std::fprintf(stderr, "cannot make a Home Directory with the team folder %s\n", demo.c_str());
        return 1;
    }
    session.run();
    return session.ok() ? 0 : 1;
}
