// Texts the PDF library cannot take as they are: control characters in the
// document information and texts beyond its string limit.
#include "data/DezideVezaSet.h"
#include "report_fixture.h"

#include <QImage>

namespace {

using namespace PDFModule;

class ReportTextsTest : public ReportTest {
protected:
    // Writes the document and reads its title back as a viewer gets it.
    QString writtenTitle(const PDFDocument& doc, const QString& name)
    {
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        if (!doc.SavePDF(file))
            return QStringLiteral("<not written>");
        PdfFile pdf(file);
        EXPECT_TRUE(pdf.checksClean()) << name.toStdString();
        return pdf.info(QStringLiteral("Title"));
    }
};

// A tab (or any other control character) in a name reaches the document's
// title as a blank, never as U+0000, in each report that names a colour.
TEST_F(ReportTextsTest, ControlCharactersInTheTitleBecomeBlanks)
{
    const QString name = QStringLiteral("Rot\tKlar\x1fTon");
    QImage picture(936, 912, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);

    QStringList values(9);
    values[0] = QStringLiteral("Muster");
    values[1] = name;
    QStringList next = {QStringLiteral("Musterfächer"), name, QStringLiteral("Vergleich")};
    while (next.size() < 24)
        next << QStringLiteral("Zeile");
    DezideVezaSet set;
    set.Name = name;
    set.Combinations[2].Name = QStringLiteral("Wiese");
    set.Combinations[2].AddColor(MoodColor(QStringLiteral("Probe"), 0, EasyColor(50, 10, 10, QStringLiteral("Eins"))));
    std::vector<EasyColor> ideals = {EasyColor(50, 10, 10, QStringLiteral("Eins"))};
    HarmonyColors harmonies;
    harmonies.Ideals[0] = &ideals;
    harmonies.Reals[0] = &ideals;

    const struct {
        const char* report;
        PDFDocument doc;
        QString title;
    } cases[] = {
        {"Farbwerte", BuildColorValues(values, {}), QStringLiteral("Farbwerte - Muster - Rot Klar Ton")},
        {"Nächste Farbe", BuildNextColors(next, picture), QStringLiteral("Nächste Farbe • Rot Klar Ton • Vergleich")},
        {"Farbsets", BuildColorMood(set, 2, 1), QStringLiteral("Farbsets - Rot Klar Ton - Wiese")},
        {"Farbharmonie", BuildHarmonies(0, picture, 0, QStringLiteral(" - ") + name, QStringLiteral("Bezug"),
                                        QStringLiteral("Sammlung"), harmonies),
         QStringLiteral("Komplementärkontrast - Rot Klar Ton")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        ASSERT_TRUE(c.doc.Title.contains(u'\t')) << c.doc.Title.toStdString();
        const QString title = writtenTitle(c.doc, QString::fromUtf8(c.report));
        EXPECT_FALSE(title.contains(QChar(0))) << title.toStdString();
        EXPECT_EQ(title.toStdString(), c.title.toStdString());
    }
}

// A name of 70,000 characters: the page text is written in pieces, the title
// is cut to what the library takes, and the report reaches the user.
TEST_F(ReportTextsTest, AVeryLongNameIsWrittenNotBlamedOnTheFile)
{
    QString name;
    while (name.size() < 70000)
        name += QStringLiteral("Lang ");
    QStringList values(9);
    values[0] = QStringLiteral("Muster");
    values[1] = name;
    ToPDF_ColorValues(values, {0xC83C28});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_EQ(opened.size(), 1);
    PdfFile pdf(written());
    EXPECT_TRUE(pdf.checksClean());
    const QString title = pdf.info(QStringLiteral("Title"));
    EXPECT_TRUE(title.startsWith(QStringLiteral("Farbwerte - Muster - Lang Lang"))) << title.left(40).toStdString();
    EXPECT_GT(title.size(), 60000);
    // The whole line is on the page, in pieces that follow one another (most
    // of it lies beyond the page's edge, where no text extractor looks).
    const PdfFile::Run content = PdfFile::run(QStringLiteral("qpdf"), {QStringLiteral("--stream-data=uncompress"),
                                                                      written(), QStringLiteral("-")});
    QByteArray page = content.bytes;
    const qsizetype from = page.indexOf("(Farbe: ");
    const qsizetype to = page.indexOf("(CIE La*b*");
    ASSERT_TRUE(from >= 0 && to > from);
    page = page.mid(from, to - from);
    EXPECT_EQ(page.count(") Tj"), 2) << "written in two pieces";
    page.replace(") Tj\n(", "");
    EXPECT_EQ(page.count("Lang "), 14000);
}

// A document the library refuses (a page it cannot make) is reported as a
// report that could not be made; no file is blamed and none is written.
TEST_F(ReportTextsTest, ALibraryFailureSaysTheReportCouldNotBeMade)
{
    PDFDocument doc;
    doc.AppendPage(PDFPage(0, 0));
    const QString file = dir.filePath(QStringLiteral("leer.pdf"));
    EXPECT_FALSE(SaveAsPDFandLaunch(file, doc));
    EXPECT_EQ(messages, QStringList{ReportNotMade});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
