// The PDF writer and the page frame, read back with poppler-utils and qpdf.
#include "data/MyTypes.h"
#include "reports/WinAnsi.h"
#include "report_fixture.h"

#include <sys/resource.h>

#include <csignal>

namespace {

using namespace PDFModule;

TEST(WinAnsiText, GermanLettersAndMarksGetTheirBytesOthersBecomeQuestionMarks)
{
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Grüße"), QByteArray("Gr\xFC\xDF" "e")},
        {QStringLiteral("ÄÖÜäöü"), QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC")},
        {QStringLiteral("a • b — c € „d“"), QByteArray("a \x95 b \x97 c \x80 \x84" "d\x93")},
        {QStringLiteral("Moiré"), QByteArray("Moir\xE9")},
        {QString::fromUtf8("\xE6\xBC\xA2x"), QByteArray("?x")},        // outside the code page
        {QString::fromUtf8("\xF0\x9F\x98\x80!"), QByteArray("?!")},   // one "?" for a pair of surrogates
        {QString(QChar(0)) + QStringLiteral("a"), QByteArray("?a")},  // NUL would end the text
        {QString(QChar(0x81)), QByteArray("?")},                       // a C1 control has no glyph
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinAnsi::fromUnicode(c.text), c.bytes) << c.text.toStdString();
}

TEST(PDFTextModel, LinesBreakAtEveryLineEndAndTheWidestLineCounts)
{
    PDFText t(QStringLiteral("a\r\nbb\ncccccc\rd"), QStringLiteral("Helvetica"), 10, 0, 0);
    EXPECT_EQ(t.lines(), QStringList({"a", "bb", "cccccc", "d"}));
    // Helvetica's "c" is 500/1000 em wide: six of them at 10 points.
    EXPECT_EQ(t.CalculateActualWidth(), 30);
    // Line height: ascent 718 plus descent 207 per 1000 em.
    EXPECT_NEAR(t.lineAdvance(), 9.25, 1e-9);
    t.LineSpacing = 1.5;
    EXPECT_NEAR(t.lineAdvance(), 13.875, 1e-9);
    // Bold measures with the bold face's widths: "i" is 222 / 1000 em regular, 278 bold.
    PDFText i(QStringLiteral("iiii"), QStringLiteral("Helvetica"), 100, 0, 0);
    EXPECT_EQ(i.CalculateActualWidth(), 88);
    i.Bold = true;
    EXPECT_EQ(i.CalculateActualWidth(), 111);
    EXPECT_EQ(i.faceName(), QStringLiteral("Helvetica-Bold"));
    i.Italic = true;
    EXPECT_EQ(i.faceName(), QStringLiteral("Helvetica-BoldOblique"));
}

// The frame's title as its three texts: first part, bullet, second part.
QStringList titleParts(const QString& title)
{
    PDFPage page;
    WriteHeadersAndFooters(page, title);
    const auto* group = dynamic_cast<const PDFGroup*>(page.contents().at(0).get());
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts << dynamic_cast<const PDFText*>(group->contents().at(size_t(i)).get())->Text;
    return parts;
}

TEST(PageFrame, TitleSplitsAtTheBulletAndHalvesDoubleBlanks)
{
    const struct {
        const char* title;
        const char* first;
        const char* second;
    } cases[] = {
        {"Zelvo digital • Farbwerte", "Zelvo digital", "Farbwerte"},
        {"Ohne Punkt", "Ohne Punkt", ""},
        {"A  B •  C   D ", "A B", "C  D"},
        {"Eins • Zwei • Drei", "Eins", "Zwei"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleParts(QString::fromUtf8(c.title)),
                  QStringList({QString::fromUtf8(c.first), QStringLiteral("•"), QString::fromUtf8(c.second)}))
            << c.title;
}

class WriterTest : public ReportTest {};

// A two-page document with the frame on both pages and shapes of known places.
PDFDocument frameDocument()
{
    PDFDocument doc;
    for (int p = 0; p < 2; ++p) {
        PDFPage page(595, 842, 0, 0, 0, 0);
        WriteHeadersAndFooters(page, QStringLiteral("Zelvo digital • Prüfbericht"));
        fillRect(page, 100, 400, 50, 20, 0xCC2200);
        fillRoundRect(page, 200, 400, 100, 40, 20, 20, 0x118833);
        fillRoundRect(page, 350, 400, 60, 10, 30, 30, 0x2233AA); // radii held to 30 by 5
        drawLine(page, 100, 500, 300, 500, 6, 0x000000);
        drawString(page, QStringLiteral("Preis — 5 € • Grün"), 100, 600, 10, 0x000000, false, false);
        drawString(page, QStringLiteral("Prüfbericht"), 71, 300, 18, 0x000000, true, false);
        doc.AppendPage(std::move(page));
    }
    SetReportInfo(doc, QStringLiteral("Zelvo digital • Prüfbericht"), QStringLiteral("Übersicht • Größen"));
    return doc;
}

TEST_F(WriterTest, FrameDocumentReadsBackWithItsInformationTextsRulesAndOneLogo)
{
    const QString file = dir.filePath(QStringLiteral("frame.pdf"));
    ASSERT_TRUE(SaveAsPDFandLaunch(file, frameDocument()));
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_TRUE(messages.isEmpty());

    PdfFile pdf(file);
    QString check;
    EXPECT_TRUE(pdf.checksClean(&check)) << check.toStdString();
    EXPECT_EQ(pdf.pages(), 2);
    EXPECT_TRUE(pdf.info("Page size").startsWith(QLatin1String("595 x 842 pts"))) << pdf.info("Page size").toStdString();
    EXPECT_EQ(pdf.info("Author"), QStringLiteral("Korvane"));
    EXPECT_EQ(pdf.info("Creator"), QStringLiteral("Zelvo digital"));
    EXPECT_EQ(pdf.info("Producer"), QStringLiteral("Zelvo digital"));
    EXPECT_EQ(pdf.info("Subject"), QStringLiteral("Zelvo digital • Prüfbericht"));
    EXPECT_EQ(pdf.info("Title"), QStringLiteral("Übersicht • Größen"));

    // The logo is embedded once although both pages draw it.
    EXPECT_EQ(pdf.images().size(), 2) << pdf.images().join(u'\n').toStdString();
    EXPECT_EQ(pdf.embeddedImages(), 1);

    const QList<PdfWord> words = pdf.words();
    for (int page = 1; page <= 2; ++page) {
        // The bullet and the second part stand too close for two words: the
        // second part's place follows from its width, drawn alone at y 300.
        const QList<PdfWord> title = wordsAt(words, page, 47, 18);
        ASSERT_EQ(title.size(), 3);
        EXPECT_EQ(title[0].text, QStringLiteral("Zelvo"));
        EXPECT_EQ(title[1].text, QStringLiteral("digital"));
        EXPECT_EQ(title[2].text, QStringLiteral("•Prüfbericht"));
        EXPECT_NEAR(title[0].left, 71, 0.01);
        const PdfWord alone = wordsAt(words, page, 300, 18).value(0);
        ASSERT_EQ(alone.text, QStringLiteral("Prüfbericht"));
        const double bulletLeft = title[2].left;
        const double bulletWidth = 0.35 * 18; // the bold bullet is 350 / 1000 em
        const double secondLeft = title[2].right - (alone.right - alone.left);
        // The bullet 5 points after the first part's width in whole points,
        // the second part 1 point after the bullet's width in whole points.
        EXPECT_LE(bulletLeft, title[1].right + 5 + 0.01);
        EXPECT_GT(bulletLeft, title[1].right + 4 - 0.01);
        EXPECT_LE(secondLeft, bulletLeft + bulletWidth + 1 + 0.01);
        EXPECT_GT(secondLeft, bulletLeft + bulletWidth - 0.01);

        // The disclaimer: three lines at x 71, (9 + 2) / 9 line heights apart.
        const double step = 11.0 / 9.0 * 9 * 0.925;
        EXPECT_EQ(lineAt(words, page, 758, 9),
                  QStringLiteral("Für die Darstellung der Farbfelder werden sRGB Farbwerte verwendet."));
        EXPECT_EQ(lineAt(words, page, 758 + step, 9),
                  QStringLiteral("Bitte überprüfen Sie die Ergebnisse anhand der Original-Farbvorlage."));
        EXPECT_EQ(lineAt(words, page, 758 + 2 * step, 9),
                  QStringLiteral("Alle Angaben sind unverbindlich und ohne Gewähr für Richtigkeit."));
        EXPECT_NEAR(wordsAt(words, page, 758 + 2 * step, 9).value(0).left, 71, 0.01);
        EXPECT_EQ(lineAt(words, page, 600), QStringLiteral("Preis — 5 € • Grün"));
    }

    const QImage img = pdf.render(1);
    ASSERT_EQ(img.size(), QSize(595, 842));
    const QRgb white = 0xFFFFFF;
    // Header rule: 4 points at y 72..76 from x 71 to 525, square ends.
    EXPECT_EQ(pixelAt(img, 300, 73), 0x414141u);
    EXPECT_EQ(pixelAt(img, 300, 74), 0x414141u);
    EXPECT_EQ(pixelAt(img, 300, 70), white);
    EXPECT_EQ(pixelAt(img, 300, 77), white);
    EXPECT_EQ(pixelAt(img, 69, 74), white);
    EXPECT_EQ(pixelAt(img, 527, 74), white);
    // Footer rule: 1 point around y 731.
    EXPECT_LT(qGreen(pixelAt(img, 300, 730)) + qGreen(pixelAt(img, 300, 731)), 2 * 0xC0);
    EXPECT_EQ(pixelAt(img, 300, 728), white);
    EXPECT_EQ(pixelAt(img, 300, 734), white);
    // The logo's blue bar, and white where the logo is transparent.
    EXPECT_EQ(pixelAt(img, 465, 768), 0x2040C0u);
    EXPECT_EQ(pixelAt(img, 408, 751), white);
    // Filled rectangle and rounded rectangles.
    EXPECT_EQ(pixelAt(img, 125, 410), 0xCC2200u);
    EXPECT_EQ(pixelAt(img, 97, 410), white);
    EXPECT_EQ(pixelAt(img, 250, 420), 0x118833u);
    EXPECT_EQ(pixelAt(img, 202, 420), 0x118833u); // the straight left edge
    EXPECT_EQ(pixelAt(img, 201, 401), white);     // cut away by the corner
    EXPECT_EQ(pixelAt(img, 380, 405), 0x2233AAu);
    EXPECT_EQ(pixelAt(img, 351, 400), white);
    EXPECT_EQ(pixelAt(img, 351, 409), white);
    // The 6-point line from x 100 to 300 at y 500: butt ends.
    EXPECT_EQ(pixelAt(img, 200, 498), 0x000000u);
    EXPECT_EQ(pixelAt(img, 200, 502), 0x000000u);
    EXPECT_EQ(pixelAt(img, 97, 500), white);
    EXPECT_EQ(pixelAt(img, 303, 500), white);
}

TEST_F(WriterTest, PicturesArePackedCompositedOnWhiteAndEmbeddedOncePerPicture)
{
    // Five by three pixels: rows of 15 bytes, which padding would shear.
    QImage pic(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            pic.setPixel(x, y, qRgb(40 * x + 20, 100 * y + 10, 200 - 30 * x));
    pic.setPixel(4, 2, qRgba(255, 0, 0, 128)); // half-covered red over white
    QImage other(2, 2, QImage::Format_RGB32);
    other.fill(Qt::green);

    PDFDocument doc;
    PDFPage page;
    drawPicture(page, pic, 100, 100, 100, 60); // 20 points per pixel
    drawPicture(page, pic, 300, 100, 50, 30);  // drawn again: embedded once
    drawPicture(page, other, 100, 300, 20, 20);
    drawPicture(page, QImage(), 100, 400, 20, 20); // a missing picture draws nothing
    doc.AppendPage(std::move(page));
    const QString file = dir.filePath(QStringLiteral("pictures.pdf"));
    ASSERT_TRUE(doc.SavePDF(file));

    PdfFile pdf(file);
    EXPECT_TRUE(pdf.checksClean());
    EXPECT_EQ(pdf.images().size(), 3);
    EXPECT_EQ(pdf.embeddedImages(), 2);
    const QImage img = pdf.render(1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4 + (y < 2); ++x)
            EXPECT_EQ(pixelAt(img, 110 + 20 * x, 110 + 20 * y), QColor(pic.pixel(x, y)).rgb() & 0xFFFFFF)
                << x << "," << y;
    const QRgb half = pixelAt(img, 190, 150);
    EXPECT_EQ(qRed(half), 255);
    EXPECT_NEAR(qGreen(half), 127, 2);
    EXPECT_NEAR(qBlue(half), 127, 2);
    EXPECT_EQ(pixelAt(img, 110, 310), 0x00FF00u);
}

TEST_F(WriterTest, SuppressedPicturesLeaveTheFrameWithoutItsLogo)
{
    surpressPictureOutput = true;
    PDFDocument doc;
    PDFPage page;
    WriteHeadersAndFooters(page, QStringLiteral("Zelvo digital • Test"));
    doc.AppendPage(std::move(page));
    const QString file = dir.filePath(QStringLiteral("nologo.pdf"));
    ASSERT_TRUE(doc.SavePDF(file));
    PdfFile pdf(file);
    EXPECT_TRUE(pdf.images().isEmpty());
    EXPECT_EQ(lineAt(pdf.words(), 1, 758, 9),
              QStringLiteral("Für die Darstellung der Farbfelder werden sRGB Farbwerte verwendet."));
}

TEST(ProposedName, StarsGoSlashesAndControlsBecomeDashesAndTheNameFits255Bytes)
{
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("Farbwerte - Sys*tem - Rot"), QStringLiteral("Farbwerte - System - Rot.pdf")},
        {QStringLiteral("Nächste Farbe • a/b • c"), QStringLiteral("Nächste Farbe • a-b • c.pdf")},
        {QStringLiteral("tab\there\rline"), QStringLiteral("tab-here-line.pdf")},
        {QString(), QStringLiteral(".pdf")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProposedFileName(c.name), c.expected) << c.name.toStdString();

    // 200 two-byte letters: cut to whole letters so that 255 bytes hold it all.
    const QString longName = ProposedFileName(QString(200, QChar(u'ä')));
    EXPECT_EQ(longName, QString(125, QChar(u'ä')) + QStringLiteral(".pdf"));
    // A character outside the basic plane is never cut in half.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString mixed = ProposedFileName(QStringLiteral("a").repeated(250) + emoji.repeated(3));
    EXPECT_LE(mixed.toUtf8().size(), 255);
    EXPECT_EQ(mixed, QStringLiteral("a").repeated(250) + QStringLiteral(".pdf"));
    EXPECT_EQ(ProposedFileName(QStringLiteral("a").repeated(247) + emoji).toUtf8().size(), 255);
}

// A file-size limit makes every write past it fail (as a full disk would).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

TEST_F(WriterTest, AFileThatCannotBeWrittenSaysSoAndLeavesAnyOldFileWhole)
{
    const PDFDocument doc = frameDocument();

    // A folder that does not exist: the message, no file, nothing opened.
    const QString missing = dir.filePath(QStringLiteral("nicht da/bericht.pdf"));
    EXPECT_FALSE(SaveAsPDFandLaunch(missing, doc));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(messages, QStringList{SaveFileBusy});
    EXPECT_TRUE(opened.isEmpty());

    // An existing file whose rewrite fails part way stays as it was.
    const QString existing = dir.filePath(QStringLiteral("alt.pdf"));
    const QByteArray old(100, 'x');
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveAsPDFandLaunch(existing, doc));
    }
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.pdf"}); // no temporary file left

    // Without a file nothing happens at all.
    EXPECT_FALSE(SaveAsPDFandLaunch(QString(), doc));
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(WriterTest, ACancelledDialogWritesNothingAndSaysNothing)
{
    MyTypes::_Initialize();
    cancel = true;
    SaveReport(frameDocument(), QStringLiteral("Bericht*"));
    EXPECT_EQ(proposed, QStringList{"Bericht.pdf"});
    EXPECT_EQ(filters, QStringList{"PDF-Dokument (*.pdf)"}); // shown in German
    EXPECT_EQ(MyTypes::pPDFFile.Name, "PDFFile");               // the name the program uses
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST(ReportSeams, EveryResetRemovesTheirFakes)
{
    int opened = 0;
    {
        Seams::ScopedFakes fakes;
        openFile.set([&opened](const QString&) { ++opened; });
        ASSERT_TRUE(openFile);
        openFile(QString());
    }
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(openFile) << "without the application nothing opens a file";
}

} // namespace
