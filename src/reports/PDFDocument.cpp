#include "reports/PDFDocument.h"

#include "engine/AtomicFile.h"
#include "reports/WinAnsi.h"

#include <QDebug>
#include <QHash>
#include <QRegularExpression>

#include <hpdf.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kEncoding = "WinAnsiEncoding";
// The longest string libharu takes in one call, in bytes.
constexpr qsizetype kMaxString = HPDF_LIMIT_MAX_STRING_LEN;

// A text of the document information: the encoder maps control characters
// to U+0000, so each becomes a blank (as a viewer shows a tab of the page
// text); a text beyond the library's limit is cut to it.
QByteArray infoText(const QString& text)
{
    QByteArray bytes = WinAnsi::fromUnicode(text);
    for (char& c : bytes)
        if ((c >= 0x01 && c < 0x20) || c == 0x7F)
            c = ' ';
    bytes.truncate(kMaxString);
    return bytes;
}

struct HaruError {
    bool failed = false;
    HPDF_STATUS code = 0;
    HPDF_STATUS detail = 0;
};

void HPDF_STDCALL recordError(HPDF_STATUS code, HPDF_STATUS detail, void* userData)
{
    auto* e = static_cast<HaruError*>(userData);
    if (!e->failed)
        *e = HaruError{true, code, detail};
}

// Owns one libharu document that records its first error.
class HaruDoc {
public:
    HaruDoc() : doc(HPDF_New(recordError, &error)) { error.failed = error.failed || !doc; }
    ~HaruDoc()
    {
        if (doc)
            HPDF_Free(doc);
    }
    HaruDoc(const HaruDoc&) = delete;
    HaruDoc& operator=(const HaruDoc&) = delete;

    HPDF_Font font(const QString& face)
    {
        if (!doc)
            return nullptr;
        auto it = fonts.constFind(face);
        if (it != fonts.constEnd())
            return it.value();
        HPDF_Font f = HPDF_GetFont(doc, face.toLatin1().constData(), kEncoding);
        fonts.insert(face, f);
        return f;
    }

    bool failed() const { return error.failed; }

    HaruError error;
    HPDF_Doc doc = nullptr;

private:
    QHash<QString, HPDF_Font> fonts;
};

// The fonts' metrics for measuring outside a document being written.
HaruDoc& metrics()
{
    static HaruDoc doc;
    return doc;
}

float channel(ColorValue c, int shift)
{
    return float((c >> shift) & 0xFF) / 255.0f;
}

} // namespace

// Writes the model into one libharu document.
class PDFRenderer {
public:
    HaruDoc haru;
    HPDF_Page page = nullptr;
    double pageHeight = 842;
    double originX = 0;
    double originY = 0;

    double x(double v) const { return originX + v; }
    double y(double v) const { return pageHeight - (originY + v); }

    void fill(ColorValue c) { HPDF_Page_SetRGBFill(page, channel(c, 16), channel(c, 8), channel(c, 0)); }
    void stroke(ColorValue c, double width)
    {
        HPDF_Page_SetRGBStroke(page, channel(c, 16), channel(c, 8), channel(c, 0));
        HPDF_Page_SetLineWidth(page, HPDF_REAL(std::max(0.0, width)));
    }

    // Colours and width are set before a path begins (they are not allowed inside one).
    void paint(const PDFRectangle& shape)
    {
        stroke(shape.StrokeColor, shape.StrokeWidth);
        if (shape.Fill)
            fill(shape.FillColor);
    }
    void finishShape(bool filled)
    {
        if (filled)
            HPDF_Page_FillStroke(page);
        else
            HPDF_Page_Stroke(page);
    }

    // The picture composited on white as packed RGB rows, embedded once per
    // document for every copy of the same QImage.
    HPDF_Image image(const QImage& picture)
    {
        const qint64 key = picture.cacheKey();
        auto it = images.constFind(key);
        if (it != images.constEnd())
            return it.value();
        const QImage src = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = src.width();
        const int h = src.height();
        QByteArray rgb(qsizetype(w) * h * 3, Qt::Uninitialized);
        auto* out = reinterpret_cast<uchar*>(rgb.data());
        for (int row = 0; row < h; ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(row));
            for (int col = 0; col < w; ++col) {
                const QRgb p = line[col];
                const int under = 255 - qAlpha(p); // white shows through what is not covered
                *out++ = uchar(qRed(p) + under);
                *out++ = uchar(qGreen(p) + under);
                *out++ = uchar(qBlue(p) + under);
            }
        }
        HPDF_Image made = HPDF_LoadRawImageFromMem(haru.doc, reinterpret_cast<const HPDF_BYTE*>(rgb.constData()),
                                                   HPDF_UINT(w), HPDF_UINT(h), HPDF_CS_DEVICE_RGB, 8);
        images.insert(key, made);
        return made;
    }

private:
    QHash<qint64, HPDF_Image> images;
};

// ---------------------------------------------------------------------------

PDFText::PDFText(const QString& text, const QString& font, double size, double left, double top)
    : Text(text), Left(left), Top(top), Font(font), Size(size)
{
}

QStringList PDFText::lines() const
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return Text.split(lineEnd);
}

QString PDFText::faceName() const
{
    const QString family = Font.trimmed().toLower();
    if (family.startsWith(QLatin1String("times"))) {
        if (Bold && Italic)
            return QStringLiteral("Times-BoldItalic");
        if (Bold)
            return QStringLiteral("Times-Bold");
        return Italic ? QStringLiteral("Times-Italic") : QStringLiteral("Times-Roman");
    }
    const QString base = family.startsWith(QLatin1String("courier")) ? QStringLiteral("Courier")
                                                                       : QStringLiteral("Helvetica");
    if (Bold && Italic)
        return base + QStringLiteral("-BoldOblique");
    if (Bold)
        return base + QStringLiteral("-Bold");
    return Italic ? base + QStringLiteral("-Oblique") : base;
}

double PDFText::lineAdvance() const
{
    HPDF_Font f = metrics().font(faceName());
    if (!f)
        return 0;
    const double height = double(HPDF_Font_GetAscent(f)) - double(HPDF_Font_GetDescent(f));
    return LineSpacing * height * Size / 1000.0;
}

int PDFText::CalculateActualWidth() const
{
    HPDF_Font f = metrics().font(faceName());
    if (!f)
        return 0;
    double widest = 0;
    for (const QString& line : lines()) {
        const QByteArray bytes = WinAnsi::fromUnicode(line);
        const HPDF_TextWidth tw =
            HPDF_Font_TextWidth(f, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
        widest = std::max(widest, double(tw.width) * Size / 1000.0);
    }
    return int(widest);
}

void PDFText::render(PDFRenderer& out) const
{
    if (Text.isEmpty())
        return;
    HPDF_Font f = out.haru.font(faceName());
    if (!f)
        return;
    const double advance = lineAdvance();
    const QStringList all = lines();
    bool open = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i].isEmpty())
            continue;
        if (!open) {
            HPDF_Page_BeginText(out.page);
            HPDF_Page_SetFontAndSize(out.page, f, HPDF_REAL(Size));
            out.fill(FillColor);
            open = true;
        }
        const QByteArray bytes = WinAnsi::fromUnicode(all[i]);
        // The library takes at most kMaxString bytes in one go: a longer line
        // goes on in pieces from where the previous piece ended.
        for (qsizetype at = 0; at < bytes.size(); at += kMaxString) {
            const QByteArray piece = bytes.mid(at, kMaxString);
            if (at == 0)
                HPDF_Page_TextOut(out.page, HPDF_REAL(out.x(Left)), HPDF_REAL(out.y(Top + double(i) * advance)),
                                  piece.constData());
            else
                HPDF_Page_ShowText(out.page, piece.constData());
        }
    }
    if (open)
        HPDF_Page_EndText(out.page);
}

PDFRectangle::PDFRectangle(double left, double top, double width, double height)
    : Left(left), Top(top), Width(width), Height(height)
{
}

void PDFRectangle::render(PDFRenderer& out) const
{
    out.paint(*this);
    HPDF_Page_Rectangle(out.page, HPDF_REAL(out.x(Left)), HPDF_REAL(out.y(Top + Height)), HPDF_REAL(Width),
                        HPDF_REAL(Height));
    out.finishShape(Fill);
}

PDFRoundRectangle::PDFRoundRectangle(double left, double top, double width, double height)
    : PDFRectangle(left, top, width, height)
{
}

void PDFRoundRectangle::render(PDFRenderer& out) const
{
    const double w = std::abs(Width);
    const double h = std::abs(Height);
    const double rx = std::clamp(double(CornerWidth), 0.0, w / 2);
    const double ry = std::clamp(double(CornerHeight), 0.0, h / 2);
    if (rx <= 0 || ry <= 0) {
        PDFRectangle::render(out);
        return;
    }
    // Quarter ellipses as cubic curves (control points at 0.5523 of the radius).
    constexpr double k = 0.5522847498;
    const double l = out.x(std::min(Left, Left + Width));
    const double r = l + w;
    const double t = out.y(std::min(Top, Top + Height)); // PDF y of the top edge
    const double b = t - h;
    const auto P = [](double v) { return HPDF_REAL(v); };
    HPDF_Page page = out.page;
    out.paint(*this);
    HPDF_Page_MoveTo(page, P(l + rx), P(t));
    HPDF_Page_LineTo(page, P(r - rx), P(t));
    HPDF_Page_CurveTo(page, P(r - rx + k * rx), P(t), P(r), P(t - ry + k * ry), P(r), P(t - ry));
    HPDF_Page_LineTo(page, P(r), P(b + ry));
    HPDF_Page_CurveTo(page, P(r), P(b + ry - k * ry), P(r - rx + k * rx), P(b), P(r - rx), P(b));
    HPDF_Page_LineTo(page, P(l + rx), P(b));
    HPDF_Page_CurveTo(page, P(l + rx - k * rx), P(b), P(l), P(b + ry - k * ry), P(l), P(b + ry));
    HPDF_Page_LineTo(page, P(l), P(t - ry));
    HPDF_Page_CurveTo(page, P(l), P(t - ry + k * ry), P(l + rx - k * rx), P(t), P(l + rx), P(t));
    HPDF_Page_ClosePath(page);
    out.finishShape(Fill);
}

void PDFLine::render(PDFRenderer& out) const
{
    out.stroke(StrokeColor, StrokeWidth);
    HPDF_Page_MoveTo(out.page, HPDF_REAL(out.x(PointA.X)), HPDF_REAL(out.y(PointA.Y)));
    HPDF_Page_LineTo(out.page, HPDF_REAL(out.x(PointB.X)), HPDF_REAL(out.y(PointB.Y)));
    HPDF_Page_Stroke(out.page);
}

PDFPictureImage::PDFPictureImage(const QImage& image, double left, double top, double displayWidth,
                                 double displayHeight)
    : Image(image), Left(left), Top(top), DisplayWidth(displayWidth), DisplayHeight(displayHeight)
{
}

void PDFPictureImage::render(PDFRenderer& out) const
{
    if (Image.isNull() || DisplayWidth <= 0 || DisplayHeight <= 0)
        return;
    HPDF_Image img = out.image(Image);
    if (!img)
        return;
    HPDF_Page_DrawImage(out.page, img, HPDF_REAL(out.x(Left)), HPDF_REAL(out.y(Top + DisplayHeight)),
                        HPDF_REAL(DisplayWidth), HPDF_REAL(DisplayHeight));
}

void PDFGroup::Append(std::unique_ptr<PDFContent> content)
{
    if (content)
        items.push_back(std::move(content));
}

void PDFGroup::render(PDFRenderer& out) const
{
    for (const auto& item : items)
        item->render(out);
}

PDFPage::PDFPage(double width, double height, double marginLeft, double marginRight, double marginTop,
                 double marginBottom)
    : Width(width), Height(height), MarginLeft(marginLeft), MarginRight(marginRight), MarginTop(marginTop),
      MarginBottom(marginBottom)
{
}

void PDFPage::Append(std::unique_ptr<PDFContent> content)
{
    if (content)
        items.push_back(std::move(content));
}

// ---------------------------------------------------------------------------

void PDFDocument::AppendPage(PDFPage page)
{
    pageList.push_back(std::move(page));
}

void PDFDocument::AppendPages(std::vector<PDFPage> list)
{
    for (PDFPage& p : list)
        pageList.push_back(std::move(p));
}

QByteArray PDFDocument::toBytes() const
{
    PDFRenderer out;
    HPDF_Doc doc = out.haru.doc;
    const auto fail = [&out]() {
        qWarning("PDF writer failed: error 0x%04X, detail %u", unsigned(out.haru.error.code),
                 unsigned(out.haru.error.detail));
        return QByteArray();
    };
    if (!doc)
        return fail();
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    // Document information is encoded through the current encoder, so that
    // umlauts and "•" reach the viewer as the characters they are.
    HPDF_SetCurrentEncoder(doc, kEncoding);
    const std::pair<HPDF_InfoType, const QString*> info[] = {
        {HPDF_INFO_AUTHOR, &Author},        {HPDF_INFO_TITLE, &Title},
        {HPDF_INFO_SUBJECT, &Subject},      {HPDF_INFO_CREATOR, &CreatorApp},
        {HPDF_INFO_PRODUCER, &ProducerApp},
    };
    for (const auto& [field, text] : info)
        if (!text->isEmpty())
            HPDF_SetInfoAttr(doc, field, infoText(*text).constData());

    for (const PDFPage& p : pageList) {
        out.page = HPDF_AddPage(doc);
        if (!out.page)
            return fail();
        HPDF_Page_SetWidth(out.page, HPDF_REAL(p.Width));
        HPDF_Page_SetHeight(out.page, HPDF_REAL(p.Height));
        out.pageHeight = p.Height;
        out.originX = p.MarginLeft;
        out.originY = p.MarginTop;
        for (const auto& item : p.contents())
            item->render(out);
        if (out.haru.failed())
            return fail();
    }
    if (HPDF_SaveToStream(doc) != HPDF_OK || out.haru.failed())
        return fail();
    const HPDF_UINT32 size = HPDF_GetStreamSize(doc);
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    HPDF_ResetStream(doc);
    for (;;) {
        HPDF_BYTE chunk[65536];
        HPDF_UINT32 got = sizeof chunk;
        const HPDF_STATUS rc = HPDF_ReadFromStream(doc, chunk, &got);
        bytes.append(reinterpret_cast<const char*>(chunk), qsizetype(got));
        if (rc != HPDF_OK || got == 0)
            break;
    }
    if (bytes.size() != qsizetype(size) || out.haru.failed())
        return fail();
    return bytes;
}

bool PDFDocument::SavePDF(const QString& file) const
{
    if (file.isEmpty())
        return false;
    const QByteArray bytes = toBytes();
    if (bytes.isEmpty())
        return false;
    return AtomicFile::write(file, bytes);
}
