// The Windows package as a school would deploy it, under Wine on a virtual
// display with openbox: the MSI installed silently into a fresh Wine prefix,
// the installed lesson started, checked against the Linux build of the same
// tree on the same display, its border, maximising and restoring, a rebuild
// of the same version over it and a newer version over that, and the
// silent removal, after which nothing of it is left. The scenarios build on each other and run in this order.
//
// Wine is told to leave the window's frame to Windows' own drawing, as on
// Windows, rather than to the window manager: the title bar's buttons are
// then those of the window's style, and the client area lies inside the X
// window by the width of that frame.
#include "lesson_window.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using e2e::LessonWindow;
using e2e::XSession;

namespace {
const QString Prefix = QStringLiteral(PUNKT_WINDOWS_PREFIX);
const QString InstalledProgram = QStringLiteral("C:\\Program Files\\Punktspiegelung\\punktspiegelung.exe");
const QString InstallFolder = QStringLiteral("/drive_c/Program Files/Punktspiegelung");
const QString UninstallKey = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString LessonKey = QStringLiteral("HKLM\\Software\\Punktspiegelung");
const QSize DesignSize(1001, 701);
// Windows' frame of a fixed border with a caption at 96 dots per inch, as
// Wine 8 draws it: 3 pixels each side, the caption 19 above.
const QMargins WindowsFrame(3, 22, 3, 3);
// The caption's maximise (or restore) button, from the frame's top-right
// corner: right of it the close button and the border.
const QPoint MaximiseButtonFromTopRight(-31, 11);

// Three points of the figure, in paint-box pixels, away from S and from
// each other.
const QPoint Figure[] = {QPoint(486, 263), QPoint(586, 213), QPoint(436, 513)};

// The product code of an MSI, from its Property table.
QString ProductCode(const QString& msi)
{
    QProcess info;
    info.start(QStringLiteral("msiinfo"), {QStringLiteral("export"), msi, QStringLiteral("Property")});
    info.waitForFinished();
    static const QRegularExpression code(QStringLiteral("^ProductCode\\t(\\{[0-9A-F-]+\\})"),
                                         QRegularExpression::MultilineOption);
    return code.match(QString::fromLatin1(info.readAllStandardOutput())).captured(1);
}

// The Start-menu entry wherever Wine puts it: the all-users menu, or, as
// Wine 8 does for a per-machine package, the installing user's.
QStringList StartMenuEntries()
{
    QStringList found;
    const QString name = QStringLiteral("Microsoft/Windows/Start Menu/Programs/Punktspiegelung.lnk");
    if (QFile::exists(Prefix + QStringLiteral("/drive_c/ProgramData/") + name)) {
        found << QStringLiteral("ProgramData");
    }
    const QDir users(Prefix + QStringLiteral("/drive_c/users"));
    for (const QString& user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFile::exists(users.filePath(user) + QStringLiteral("/AppData/Roaming/") + name)) {
            found << user;
        }
    }
    return found;
}
} // namespace

class TestE2EWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsSilently();
    void opensCentredWithAFixedBorder();
    void drawsTheLinuxPicture();
    void keepsItsSizeWhenTheFrameIsDragged();
    void maximisingAndRestoringResetTheLesson();
    void followsTheDesktopsScale_data();
    void followsTheDesktopsScale();
    void aRebuildOfTheSameVersionReplacesTheFirst();
    void aNewerVersionReplacesTheOlder();
    void uninstallsWithoutTrace();
    void cleanup();
    void cleanupTestCase();

private:
    QByteArray inPrefix(const QStringList& command, bool* ok = nullptr, int timeoutMs = 120000) const;
    bool registryHas(const QString& key) const;
    QStringList installedEntries() const;
    QString rebuiltPackage(const QString& name, int patchStep);
    void installOver(const QString& msi);
    bool startInstalledLesson(const QMargins& frame = WindowsFrame);
    bool startInstalledLesson(XSession& session, const QMargins& frame);
    void setDesktopDpi(int dpi);
    void setDecoratedByWindowManager(bool decorated);
    void clickFigure(LessonWindow& window);
    QImage linuxShot(bool withFigure);

    XSession session_;
    std::unique_ptr<LessonWindow> window_;
    QImage linuxStart_;
    QImage linuxFigure_;
    QString productCode_;
    QString newerMsi_;
    QTemporaryDir work_;
};

QByteArray TestE2EWindows::inPrefix(const QStringList& command, bool* ok, int timeoutMs) const
{
    return session_.run(QStringLiteral(PUNKT_WINE_IN_PREFIX), QStringList{Prefix} + command, ok, timeoutMs);
}

bool TestE2EWindows::registryHas(const QString& key) const
{
    bool found = false;
    inPrefix({QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("query"), key}, &found);
    return found;
}

// The display names of the entries under installed apps that are the
// lesson's.
QStringList TestE2EWindows::installedEntries() const
{
    const QString entries = QString::fromUtf8(
        inPrefix({QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("query"), UninstallKey.chopped(1),
                  QStringLiteral("/s")}));
    static const QRegularExpression name(QStringLiteral("^\\s*DisplayName\\s+REG_SZ\\s+(Punktspiegelung.*?)\\s*$"),
                                         QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = name.globalMatch(entries); match.hasNext();) {
        found << match.next().captured(1);
    }
    return found;
}

// The package made again as the build makes it, from the same staged
// folder, its patch version raised by `patchStep` (0: the same version).
QString TestE2EWindows::rebuiltPackage(const QString& name, int patchStep)
{
    const QString packageDir = QFileInfo(QStringLiteral(PUNKT_WINDOWS_MSI)).absolutePath();
    QFile product(packageDir + QStringLiteral("/punktspiegelung.wxs"));
    if (!product.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString text = QString::fromUtf8(product.readAll());
    static const QRegularExpression version(QStringLiteral("Version=\"(\\d+)\\.(\\d+)\\.(\\d+)\""));
    const QRegularExpressionMatch match = version.match(text);
    if (!match.hasMatch()) {
        return {};
    }
    const QString next = QStringLiteral("Version=\"%1.%2.%3\"")
                             .arg(match.captured(1), match.captured(2))
                             .arg(match.captured(3).toInt() + patchStep);
    text.replace(match.capturedStart(), match.capturedLength(), next);
    QFile wxs(work_.filePath(name + QStringLiteral(".wxs")));
    if (!wxs.open(QIODevice::WriteOnly) || wxs.write(text.toUtf8()) <= 0) {
        return {};
    }
    wxs.close();
    const QString msi = work_.filePath(name + QStringLiteral(".msi"));
    QProcess wixl;
    wixl.setWorkingDirectory(packageDir);
    wixl.start(QStringLiteral("wixl"), {QStringLiteral("--arch"), QStringLiteral("x64"), QStringLiteral("-D"),
                                        QStringLiteral("SourceDir=Punktspiegelung"), QStringLiteral("-D"),
                                        QStringLiteral("Win64=yes"), QStringLiteral("-o"), msi, wxs.fileName(),
                                        QStringLiteral("files.wxs")});
    const bool made = wixl.waitForFinished(60000) && wixl.exitCode() == 0;
    return made ? msi : QString();
}

// Installs a package silently over what is installed: then one entry under
// installed apps, the package's, one folder of the lesson, one Start-menu
// entry, and the installed lesson draws as the Linux build.
void TestE2EWindows::installOver(const QString& msi)
{
    const QString code = ProductCode(msi);
    QVERIFY(!code.isEmpty() && code != productCode_);
    bool installed = false;
    const QByteArray said =
        inPrefix({QStringLiteral("wine"), QStringLiteral("msiexec"), QStringLiteral("/i"), msi, QStringLiteral("/qn")},
                 &installed);
    QVERIFY2(installed, said.constData());
    QVERIFY(registryHas(UninstallKey + code));
    QVERIFY2(!registryHas(UninstallKey + productCode_), "the package before is still registered");
    QCOMPARE(installedEntries(), QStringList{QStringLiteral("Punktspiegelung")});
    const QDir programFiles(Prefix + QStringLiteral("/drive_c/Program Files"));
    QCOMPARE(programFiles.entryList({QStringLiteral("Punktspiegelung*")}, QDir::Dirs),
             QStringList{QStringLiteral("Punktspiegelung")});
    QVERIFY(QFile::exists(Prefix + InstallFolder + QStringLiteral("/punktspiegelung.exe")));
    QCOMPARE(StartMenuEntries().size(), 1);
    productCode_ = code;
    QVERIFY(startInstalledLesson());
    QCOMPARE(window_->shot(), linuxStart_);
}

void TestE2EWindows::initTestCase()
{
    QString error;
    QVERIFY2(session_.start(&error), qPrintable(error));
    QVERIFY(work_.isValid());
    // The Linux build's picture on the same display, the yardstick.
    linuxStart_ = linuxShot(false);
    linuxFigure_ = linuxShot(true);
    QVERIFY(!linuxStart_.isNull() && !linuxFigure_.isNull());

    bool made = false;
    session_.run(QStringLiteral(PUNKT_WINE_PREFIX_SCRIPT), {QStringLiteral("create"), Prefix}, &made, 180000);
    QVERIFY2(made, "the Wine prefix could not be made");
    setDecoratedByWindowManager(false);
    productCode_ = ProductCode(QStringLiteral(PUNKT_WINDOWS_MSI));
    QVERIFY2(!productCode_.isEmpty(), PUNKT_WINDOWS_MSI);
}

QImage TestE2EWindows::linuxShot(bool withFigure)
{
    LessonWindow linux(session_);
    QString error;
    if (!linux.start(QStringLiteral(PUNKT_EXECUTABLE), &error)) {
        qWarning("the Linux build did not start: %s", qPrintable(error));
        return {};
    }
    if (withFigure) {
        clickFigure(linux);
    }
    return linux.shot();
}

void TestE2EWindows::clickFigure(LessonWindow& window)
{
    for (const QPoint& point : Figure) {
        window.click(LessonWindow::paintBoxPoint(point.x(), point.y()));
    }
    // The last click's repaint.
    QTest::qWait(500);
}

bool TestE2EWindows::startInstalledLesson(const QMargins& frame)
{
    return startInstalledLesson(session_, frame);
}

bool TestE2EWindows::startInstalledLesson(XSession& session, const QMargins& frame)
{
    window_ = std::make_unique<LessonWindow>(session);
    window_->setOwnFrame(frame);
    QString error;
    const bool started = window_->start(QStringLiteral(PUNKT_WINE_IN_PREFIX), &error, {},
                                        {Prefix, QStringLiteral("wine"), InstalledProgram});
    if (!started) {
        qWarning("the installed lesson did not come up: %s", qPrintable(error));
    }
    return started;
}

void TestE2EWindows::installsSilently()
{
    bool installed = false;
    const QByteArray said = inPrefix({QStringLiteral("wine"), QStringLiteral("msiexec"), QStringLiteral("/i"),
                                      QStringLiteral(PUNKT_WINDOWS_MSI), QStringLiteral("/qn")},
                                     &installed);
    QVERIFY2(installed, said.constData());
    for (const char* file : {"punktspiegelung.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
                             "libstdc++-6.dll", "platforms/qwindows.dll"}) {
        QVERIFY2(QFile::exists(Prefix + InstallFolder + QLatin1Char('/') + QLatin1String(file)), file);
    }
    QCOMPARE(StartMenuEntries().size(), 1);
    QVERIFY(registryHas(UninstallKey + productCode_));
    const QByteArray entry = inPrefix({QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("query"),
                                       UninstallKey + productCode_, QStringLiteral("/v"),
                                       QStringLiteral("DisplayName")});
    QVERIFY2(entry.contains("Punktspiegelung"), entry.constData());
}

void TestE2EWindows::opensCentredWithAFixedBorder()
{
    QVERIFY(startInstalledLesson());
    QCOMPARE(window_->caption(), QStringLiteral("Affine Bewegung: Punkspiegelung"));
    QCOMPARE(window_->clientSize(), DesignSize);
    // The whole frame in the middle of the work area (openbox has no panel
    // here), to the pixel that an odd difference leaves.
    const QRect outer = window_->outerGeometry();
    const QRect area = window_->workArea();
    QVERIFY2(qAbs(outer.left() - (area.left() + (area.width() - outer.width()) / 2)) <= 1, "not centred across");
    QVERIFY2(qAbs(outer.top() - (area.top() + (area.height() - outer.height()) / 2)) <= 1, "not centred down");
    // What Wine tells the window manager of the window's style: it moves,
    // maximises and closes, but neither resizes nor minimises.
    const QString hints = QString::fromLatin1(window_->property("_MOTIF_WM_HINTS"));
    static const QRegularExpression functions(QStringLiteral("= 0x[0-9a-f]+, (0x[0-9a-f]+)"));
    bool read = false;
    const uint offered = functions.match(hints).captured(1).toUInt(&read, 16);
    QVERIFY2(read, qPrintable(hints));
    constexpr uint Resize = 0x2, Minimise = 0x8, Maximise = 0x10;
    QCOMPARE(offered & (Resize | Minimise | Maximise), Maximise);
}

void TestE2EWindows::drawsTheLinuxPicture()
{
    QVERIFY(window_ != nullptr && window_->running());
    QCOMPARE(window_->shot(), linuxStart_);
    clickFigure(*window_);
    QCOMPARE(window_->shot(), linuxFigure_);
}

void TestE2EWindows::keepsItsSizeWhenTheFrameIsDragged()
{
    QVERIFY(window_ != nullptr && window_->running());
    const QRect before = window_->outerGeometry();
    // The bottom-right corner of the border, dragged out and let go.
    const QPoint corner = before.bottomRight() - before.topLeft() - QPoint(1, 1)
                        - QPoint(WindowsFrame.left(), WindowsFrame.top());
    window_->drag(corner, corner + QPoint(80, 60));
    QTest::qWait(500);
    window_->locate();
    QCOMPARE(window_->outerGeometry(), before);
    QCOMPARE(window_->shot(), linuxFigure_);
    // The caption dragged: the window moves, with the figure.
    const QPoint caption(300, -10);
    window_->drag(caption, caption + QPoint(-40, 30));
    QTest::qWait(500);
    window_->locate();
    QCOMPARE(window_->outerGeometry(), before.translated(-40, 30));
    QCOMPARE(window_->shot(), linuxFigure_);
}

void TestE2EWindows::maximisingAndRestoringResetTheLesson()
{
    QVERIFY(window_ != nullptr && window_->running());
    const QRect before = window_->outerGeometry();
    const QPoint button = before.topRight() + MaximiseButtonFromTopRight - window_->clientOrigin();
    window_->click(button);
    QTest::qWait(1000);
    window_->locate();
    const QByteArray states = window_->property("_NET_WM_STATE");
    QVERIFY2(states.contains("_NET_WM_STATE_MAXIMIZED_VERT") && states.contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
             states.constData());
    const QImage maximised = session_.screenshot();
    const QRect screen = maximised.rect();
    QCOMPARE(window_->outerGeometry(), screen);
    // Laid out at the screen's size: the drawing area reaches where the
    // column of controls stood at the design size.
    QVERIFY(!e2e::SameColour(maximised.pixel(900, 300), QColor(240, 240, 240)));
    QVERIFY(e2e::SameColour(maximised.pixel(screen.width() - 100, 300), QColor(240, 240, 240)));

    // The restore button where the maximise button was, at the screen's
    // top-right corner now.
    window_->click(screen.topRight() + QPoint(1, 0) + MaximiseButtonFromTopRight - window_->clientOrigin());
    QTest::qWait(1000);
    window_->locate();
    QCOMPARE(window_->outerGeometry(), before);
    QCOMPARE(window_->clientSize(), DesignSize);
    // The figure is gone, S and T back where they start.
    QCOMPARE(window_->shot(), linuxStart_);
}

// Whether the window manager draws the frame, or Windows' own code as on
// Windows (the default here).
void TestE2EWindows::setDecoratedByWindowManager(bool decorated)
{
    bool set = false;
    inPrefix({QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("add"),
              QStringLiteral("HKCU\\Software\\Wine\\X11 Driver"), QStringLiteral("/v"), QStringLiteral("Decorated"),
              QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"),
              decorated ? QStringLiteral("Y") : QStringLiteral("N"), QStringLiteral("/f")},
             &set);
    QVERIFY(set);
}

// Windows' scale setting as the registry holds it; programs started after
// Wine's server has read it anew follow it.
void TestE2EWindows::setDesktopDpi(int dpi)
{
    inPrefix({QStringLiteral("wine"), QStringLiteral("reg"), QStringLiteral("add"),
              QStringLiteral("HKCU\\Control Panel\\Desktop"), QStringLiteral("/v"), QStringLiteral("LogPixels"),
              QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(dpi),
              QStringLiteral("/f")});
    inPrefix({QStringLiteral("wineserver"), QStringLiteral("-k")});
}

// Windows' scale settings of 125, 150 and 200 %, on a screen that holds
// the window at that scale and on one too small for 150 %, where the
// program takes the largest quarter step that fits. The column of controls
// is 175 pixels at 100 %.
void TestE2EWindows::followsTheDesktopsScale_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("column");
    const QSize large(2560, 1600);
    QTest::newRow("125 %") << 120 << QSize(1280, 1024) << QSize(1251, 876) << 218;
    QTest::newRow("150 %") << 144 << large << QSize(1502, 1052) << 263;
    QTest::newRow("200 %") << 192 << large << QSize(2002, 1402) << 350;
    QTest::newRow("150 % on 1280x1024: 125 %") << 144 << QSize(1280, 1024) << QSize(1251, 876) << 218;
}

void TestE2EWindows::followsTheDesktopsScale()
{
    QFETCH(int, dpi);
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    QFETCH(int, column);
    window_.reset();
    // A display of the row's size where the suite's own is another.
    XSession large;
    XSession* session = &session_;
    if (screen != session_.screenSize()) {
        QString error;
        QVERIFY2(large.start(&error, screen), qPrintable(error));
        session = &large;
    }
    // With the window manager's frame for once: Wine's own frame at another
    // scale is not of a fixed width, while the window manager's X window
    // holds exactly the client area. (Its frame is then not the one the
    // program centres, so the place is not checked here.)
    setDecoratedByWindowManager(true);
    setDesktopDpi(dpi);
    const bool started = startInstalledLesson(*session, QMargins());
    const QSize shown = started ? window_->clientSize() : QSize();
    const QImage picture = started ? window_->shot() : QImage();
    window_.reset();
    setDesktopDpi(96);
    setDecoratedByWindowManager(false);
    QVERIFY(started);
    // The design size times the scale, laid out as at 100 %: the drawing
    // area white up to the column, the column grey.
    QCOMPARE(shown, client);
    const QColor panelGrey(240, 240, 240);
    const int y = client.height() * 9 / 10;
    QVERIFY(!e2e::SameColour(picture.pixel(client.width() - column - 3, y), panelGrey));
    QVERIFY(e2e::SameColour(picture.pixel(client.width() - column + 3, y), panelGrey));
}

// A school that packages the same version again deploys it over the first
// build: each build has a product code of its own, and the rebuild takes
// the place of the first rather than standing beside it.
void TestE2EWindows::aRebuildOfTheSameVersionReplacesTheFirst()
{
    window_.reset();
    QCOMPARE(installedEntries(), QStringList{QStringLiteral("Punktspiegelung")});
    const QString rebuilt = rebuiltPackage(QStringLiteral("rebuilt"), 0);
    QVERIFY(!rebuilt.isEmpty());
    installOver(rebuilt);
}

void TestE2EWindows::aNewerVersionReplacesTheOlder()
{
    window_.reset();
    newerMsi_ = rebuiltPackage(QStringLiteral("newer"), 1);
    QVERIFY(!newerMsi_.isEmpty());
    installOver(newerMsi_);
}

void TestE2EWindows::uninstallsWithoutTrace()
{
    window_.reset();
    QVERIFY(!newerMsi_.isEmpty());
    const QString newerCode = ProductCode(newerMsi_);
    bool removed = false;
    const QByteArray said = inPrefix(
        {QStringLiteral("wine"), QStringLiteral("msiexec"), QStringLiteral("/x"), newerMsi_, QStringLiteral("/qn")},
        &removed);
    QVERIFY2(removed, said.constData());
    QVERIFY2(!QDir(Prefix + InstallFolder).exists(), "the program's folder is left");
    QVERIFY2(StartMenuEntries().isEmpty(), qPrintable(StartMenuEntries().join(QLatin1Char(' '))));
    QVERIFY(!registryHas(UninstallKey + newerCode));
    QVERIFY(!registryHas(LessonKey));
    // Nor anywhere else in the registry, once Wine has written it out.
    inPrefix({QStringLiteral("wineserver"), QStringLiteral("-k")});
    for (const char* hive : {"/system.reg", "/user.reg"}) {
        QFile file(Prefix + QLatin1String(hive));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contents = file.readAll().toLower();
        QVERIFY2(!contents.contains("punktspiegelung"), hive);
    }
}

void TestE2EWindows::cleanup()
{
    if (QTest::currentTestFailed() && window_ != nullptr) {
        window_->saveFailureShot(QStringLiteral(PUNKT_FAILURE_DIR));
    }
}

void TestE2EWindows::cleanupTestCase()
{
    window_.reset();
    session_.run(QStringLiteral(PUNKT_WINE_PREFIX_SCRIPT), {QStringLiteral("stop"), Prefix});
    session_.stop();
}

QTEST_GUILESS_MAIN(TestE2EWindows)
#include "tst_e2e_windows.moc"
