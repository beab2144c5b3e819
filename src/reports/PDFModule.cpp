#include "reports/PDFModule.h"

#include "data/MyTypes.h"
#include "engine/AtomicFile.h"
#include "reports/ReportStyle.h"

#include <QDebug>

namespace PDFModule {

QString usrPDFFont = QStringLiteral("Helvetica");
bool surpressPictureOutput = false;
Seam<QImage()> logo;

const QString SaveFileBusy = QStringLiteral(
    "Die Datei kann nicht gesichert werden.\r"
    "Sie ist vielleicht in einem anderen Programm geöffnet oder schreibgeschützt.");
const QString ReportNotMade = QStringLiteral("Der Bericht konnte nicht erstellt werden.");

void ReadPDFDefaults()
{
    usrPDFFont = QStringLiteral("Helvetica");
    surpressPictureOutput = false;
}

namespace {

using namespace Style;

std::unique_ptr<PDFText> makeText(const QString& text, double left, double baseline, double size, ColorValue colour,
                                  bool bold, bool italic)
{
    auto t = std::make_unique<PDFText>(QString(), QString(), 12, 0, 0);
    t->Text = text;
    t->Left = left;
    t->Top = baseline;
    t->Font = usrPDFFont;
    t->FillColor = colour;
    t->Size = size;
    t->Bold = bold;
    t->Italic = italic;
    return t;
}

std::unique_ptr<PDFPictureImage> makePicture(const QImage& picture, double left, double top, double width,
                                             double height)
{
    if (surpressPictureOutput || picture.isNull())
        return nullptr;
    auto p = std::make_unique<PDFPictureImage>(QImage(), 0, 0, 0, 0);
    p->Image = picture;
    p->Left = left;
    p->Top = top;
    p->DisplayWidth = width;
    p->DisplayHeight = height;
    return p;
}

std::unique_ptr<PDFLine> makeLine(double x1, double y1, double x2, double y2, double width, ColorValue colour)
{
    auto l = std::make_unique<PDFLine>();
    l->PointA = PDFVector(x1, y1);
    l->PointB = PDFVector(x2, y2);
    l->StrokeColor = colour;
    l->StrokeWidth = width;
    return l;
}

template <class Shape>
void setFilled(Shape& s, double left, double top, double width, double height, ColorValue colour)
{
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    s.FillColor = colour;
    s.StrokeWidth = 0;
    s.StrokeColor = colour;
    s.Fill = true;
}

// Leading and trailing blanks removed.
QString trimBlanks(const QString& s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    return s.mid(from, to - from);
}

} // namespace

Seam<QString(const QString&, const QString&)> chooseSaveFile;
Seam<void(const QString&)> openFile;
Seam<void(const QString&)> showMessage;

// --- drawing helpers ----------------------------------------------------------

void drawString(PDFPage& page, const QString& text, double left, double baseline, double size, ColorValue colour,
                bool bold, bool italic)
{
    page.Append(makeText(text, left, baseline, size, colour, bold, italic));
}

void drawString(PDFGroup& group, const QString& text, double left, double baseline, double size,
                ColorValue colour, bool bold, bool italic)
{
    auto t = makeText(text, left, baseline, size, colour, bold, italic);
    if (size != 0)
        t->LineSpacing = (size + 2) / size;
    group.Append(std::move(t));
}

void drawPicture(PDFPage& page, const QImage& picture, double left, double top, double width, double height)
{
    page.Append(makePicture(picture, left, top, width, height));
}

void drawPicture(PDFGroup& group, const QImage& picture, double left, double top, double width, double height)
{
    group.Append(makePicture(picture, left, top, width, height));
}

void fillRect(PDFPage& page, double left, double top, double width, double height, ColorValue colour)
{
    auto r = std::make_unique<PDFRectangle>(0, 0, 100, 100);
    setFilled(*r, left, top, width, height, colour);
    page.Append(std::move(r));
}

void fillRoundRect(PDFPage& page, double left, double top, double width, double height, double cornerWidth,
                   double cornerHeight, ColorValue colour)
{
    auto r = std::make_unique<PDFRoundRectangle>(0, 0, 100, 100);
    setFilled(*r, left, top, width, height, colour);
    r->CornerWidth = int(cornerWidth);
    r->CornerHeight = int(cornerHeight);
    page.Append(std::move(r));
}

void drawLine(PDFPage& page, double x1, double y1, double x2, double y2, double width, ColorValue colour)
{
    page.Append(makeLine(x1, y1, x2, y2, width, colour));
}

void drawLine(PDFGroup& group, double x1, double y1, double x2, double y2, double width, ColorValue colour)
{
    group.Append(makeLine(x1, y1, x2, y2, width, colour));
}

// --- the page frame --------------------------------------------------------------

void WriteHeadersAndFooters(PDFPage& page, const QString& title)
{
    auto group = std::make_unique<PDFGroup>();

    QString t = title;
    t.replace(QStringLiteral("  "), QStringLiteral(" "));
    const QString bullet = QStringLiteral("•");
    const QStringList parts = t.split(bullet);
    const QString first = trimBlanks(parts.value(0));
    const QString second = trimBlanks(parts.value(1));

    auto firstText = makeText(first, 71, 47, 18, kBlack, true, false);
    const double bulletLeft = 71 + firstText->CalculateActualWidth() + 5;
    auto bulletText = makeText(bullet, bulletLeft, 47, 18, kBlack, true, false);
    const double secondLeft = bulletLeft + bulletText->CalculateActualWidth() + 1;
    group->Append(std::move(firstText));
    group->Append(std::move(bulletText));
    group->Append(makeText(second, secondLeft, 47, 18, kBlack, true, false));

    drawPicture(*group, logo ? logo() : QImage(), 405, 748, 120, 40);
    drawString(*group,
               QStringLiteral("Für die Darstellung der Farbfelder werden sRGB Farbwerte verwendet.\r"
                              "Bitte überprüfen Sie die Ergebnisse anhand der Original-Farbvorlage.\r"
                              "Alle Angaben sind unverbindlich und ohne Gewähr für Richtigkeit."),
               71, 758, 9, kDisclaimerGrey, false, false);
    drawLine(*group, 71, 74, 525, 74, 4, kRuleGrey);
    drawLine(*group, 71, 731, 525, 731, 1, kRuleGrey);

    page.Append(std::move(group));
}

// --- saving --------------------------------------------------------------------------

QString ProposedFileName(const QString& nameText)
{
    QString stem;
    stem.reserve(nameText.size());
    for (const QChar c : nameText) {
        if (c == u'*')
            continue;
        const bool control = c.category() == QChar::Other_Control;
        stem.append(c == u'/' || control ? QChar(u'-') : c);
    }
    const QString suffix = QStringLiteral(".pdf");
    constexpr qsizetype kMaxBytes = 255;
    // Cut the stem, whole characters at a time, until name and suffix fit
    // (counting the bytes as they go, so a very long name is cut at once).
    qsizetype bytes = stem.toUtf8().size();
    while (!stem.isEmpty() && bytes + suffix.size() > kMaxBytes) {
        qsizetype cut = stem.size() - 1;
        if (cut > 0 && stem.at(cut).isLowSurrogate() && stem.at(cut - 1).isHighSurrogate())
            --cut;
        bytes -= QStringView(stem).mid(cut).toUtf8().size();
        stem.truncate(cut);
    }
    return stem + suffix;
}

bool SaveAsPDFandLaunch(const QString& file, const PDFDocument& document)
{
    if (file.isEmpty())
        return false;
    const auto fail = [&file](const QString& message) {
        if (showMessage)
            showMessage(message);
        else
            qWarning().noquote() << message << file;
        return false;
    };
    const QByteArray bytes = document.toBytes();
    if (bytes.isEmpty())
        return fail(ReportNotMade);
    if (!AtomicFile::write(file, bytes))
        return fail(SaveFileBusy);
    if (openFile)
        openFile(file);
    return true;
}

void SetReportInfo(PDFDocument& document, const QString& pageTitle, const QString& documentTitle)
{
    document.Author = QStringLiteral("Korvane");
    document.CreatorApp = QStringLiteral("Zelvo digital");
    document.ProducerApp = QStringLiteral("Zelvo digital");
    document.Subject = pageTitle;
    document.Title = documentTitle;
}

void SaveReport(const PDFDocument& document, const QString& nameText)
{
    if (!chooseSaveFile)
        return;
    // The filter of the program's PDF file type ("PDF-Dokument (*.pdf)" once
    // the file types are registered at start-up).
    const FileType& pdf = MyTypes::pPDFFile;
    const QString filter = pdf.isNull() ? QStringLiteral("(*.pdf)") : pdf.filter();
    const QString file = chooseSaveFile(ProposedFileName(nameText), filter);
    if (file.isEmpty())
        return;
    SaveAsPDFandLaunch(file, document);
}

} // namespace PDFModule
