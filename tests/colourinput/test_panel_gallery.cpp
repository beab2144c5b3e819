// The panel's gallery picture, <build folder>/gallery/colourinput.png, to look
// at by eye: the panel at the owners' three heights on the sample collections
// (a row with its labels, typed RGB values, a search), and the clipboard
// sample in each of its six formats.
#include "panel_fixture.h"

#include "colourinput/ColorSample.h"
#include "controls/buttons/GUIButton.h"
#include "data/Graphics.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <cstdio>

using namespace paneltest;

namespace {

// The members are built in the order they are declared, so the three restore guards take their
// snapshots before sampleHome_ is set and homeOverride_ points the home at it. They are torn down
// in reverse, so the override ends before the collections, CMYK books and locale are put back.
class GalleryEnvironment {
public:
    // The setup runs in a fixed order: reset the engine, switch the display to German, then scan
    // every system under the sample home's "Color Systems" folder and read the CMYK atlas values
    // from the same folder.
    GalleryEnvironment()
    {
        resetEngine();
        NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
        folder_ = sampleHome_ + QStringLiteral("/Color Systems");
        CSFiles::ScanAllSystemsWithProgress(folder_);
        CSFiles::ReadCMYKAtlasValues(folder_);
    }
    // The test checks for one sample system file and skips when it is missing.
    bool ready() const { return QFileInfo::exists(folder_ + QStringLiteral("/Zelvo Muster.vtq")); }
    QString home() const { return sampleHome_; }

private:
    DisplayLocaleRestore locale_;
    CollectionsRestore collections_;
    CMYKBooksRestore books_;
    QString sampleHome_ = sampleHomeFolder();
    HomeOverride homeOverride_{sampleHome_};
    QString folder_;
};

} // namespace

TEST(PanelGallery, ThreeHeightsAndTheSixSamples)
{
    GalleryEnvironment env;
    if (!env.ready())
        GTEST_SKIP() << "the sample collections are not built";
    QStringList systems;
    CSFiles::PopulateCLFPopup(systems);
    // indexOf yields -1 for a name that is not in the popup, which the assertion below turns into
    // a failure.
    const int shownSystems[3] = {int(systems.indexOf(QStringLiteral("Zelvo Muster"))),
                                 int(systems.indexOf(QStringLiteral("Zelvo Pastell"))),
                                 int(systems.indexOf(QStringLiteral("Zelvo Erdtöne")))};
    for (int i : shownSystems)
        ASSERT_GE(i, 0);

    // The sheet holds three panel columns 260 wide, two sample columns 210 wide and a 20 margin,
    // so it is 780 + 420 + 20 = 1220 pixels wide.
    QImage sheet(3 * 260 + 2 * 210 + 20, 520, QImage::Format_ARGB32);
    sheet.fill(QColor(0x10, 0x10, 0x10));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(uiFont(11, true));

    const int heights[3] = {430, 441, 480};
    std::vector<QImage> samples;
    for (int n = 0; n < 3; ++n) {
        Host h(heights[n]);
        QPalette pal = h.palette();
        pal.setColor(QPalette::Window, Qt::black);
        h.setPalette(pal);
        h.showActive();
        h.panel->FillSystems(systems, shownSystems[n]);
        // At the first height it looks for the first row with text in column 4 or 5, and falls
        // back to row 7 when there is none.
        if (n == 0) {
            // A row that carries a light reflectance value or a Zelvo text, if there is one.
            int row = 7;
            for (int r = 0; r < h.panel->lstColors()->rowCount(); ++r)
                if (!h.panel->lstColors()->Cell(r, 4).isEmpty() || !h.panel->lstColors()->Cell(r, 5).isEmpty()) {
                    row = r;
                    break;
                }
            h.panel->lstColors()->setListIndex(row);
        } else if (n == 1) {
            h.panel->efRGB(0)->setFocus();
            h.panel->efRGB(0)->selectAll();
            QTest::keyClicks(h.panel->efRGB(0), "200");
            QTest::keyClick(h.panel->efRGB(0), Qt::Key_Return);
        } else {
            h.panel->srcColors()->efSearch->setFocus();
            QTest::keyClicks(h.panel->srcColors()->efSearch, "2");
            h.settle();
        }
        QCoreApplication::processEvents();
        const QImage shot = h.grab().toImage();
        p.drawText(10 + n * 260, 18, QStringLiteral("Höhe %1").arg(heights[n]));
        p.drawImage(10 + n * 260, 26, shot);
        // The clipboard is faked only at the first height. Each click pushes one image, and
        // setting CopyMark before each plain click makes that click copy in format f.
        if (n == 0) {
            Platform::ScopedFakes fakes;
            Platform::setClipboard([&](const Platform::ClipboardContent& c) { samples.push_back(c.image); });
            for (int f = 0; f < ColorSample::kFormats; ++f) {
                h.panel->CopyMark = f;
                QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20));
            }
        }
    }
    // The first height must yield exactly one image per format.
    ASSERT_EQ(samples.size(), 6u);
    const QStringList names = ColorSample::formatNames();
    for (int f = 0; f < 6; ++f) {
        // The samples sit two to a row. For f = 3: x = 780 + 10 + 210 = 1000 and y = 26 + 130 =
        // 156.
        const int x = 3 * 260 + 10 + (f % 2) * 210, y = 26 + (f / 2) * 130;
        p.drawText(x, y + 12, names[f]);
        p.drawImage(x, y + 18, samples[size_t(f)]);
    }
    p.end();

    // The sheet is written under the sample home, and the path is printed so it can be found.
    const QString dir = env.home() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/colourinput.png");
    ASSERT_TRUE(sheet.save(file)) << file.toStdString();
    std::printf("gallery: %s\n", qPrintable(file));
}
