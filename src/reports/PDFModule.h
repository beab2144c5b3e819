#pragma once
// The PDF reports: one report function per tool window, the page frame every
// report page carries, the drawing helpers through which the reports put
// their texts, pictures, rectangles and lines on a page, and the save step.
//
// Coordinates are points on an A4 page (595 by 842), origin at the top-left
// corner, y growing downward; a text is placed by the left end of its first
// baseline, a rectangle or picture by its top-left corner.
//
// The save dialog, opening the written file and the message box are seams
// that the application installs at start-up; without them a dialog counts as
// cancelled, nothing is opened and messages go to the log.
#include "engine/ColorValue.h"
#include "engine/EasyColor.h"
#include "engine/Seam.h"
#include "reports/PDFDocument.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class DezideVezaSet;

namespace PDFModule {

// --- settings ---------------------------------------------------------------

// Font family of every report text ("Helvetica").
extern QString usrPDFFont;
// While true, drawPicture draws nothing (no report sets it).
extern bool surpressPictureOutput;
// The logo of the page frame, drawn into a box of 120 by 40 points. The
// application installs its picture "logo_d", asked for only when a report is
// made; without one, or with a null picture, the frame has no logo.
extern Seam<QImage()> logo;

// Sets usrPDFFont to "Helvetica" and surpressPictureOutput to false.
void ReadPDFDefaults();

// The program's message when a report file cannot be written.
extern const QString SaveFileBusy;
// The message when the report itself could not be made (the PDF library
// refused it): the file is not to blame then.
extern const QString ReportNotMade;

// --- seams --------------------------------------------------------------------

// The application installs them (install()); tests put fakes in their place
// (set()), which every seam reset removes.
// The save dialog: proposed file name and file-type filter in, the chosen
// path out (empty: cancelled).
extern Seam<QString(const QString& proposedName, const QString& filter)> chooseSaveFile;
// Opens a written file with the system's default application.
extern Seam<void(const QString& path)> openFile;
// Shows a message of the program.
extern Seam<void(const QString& message)> showMessage;

// --- drawing helpers ------------------------------------------------------------

// A text in usrPDFFont. The group form spaces its lines at (size + 2) / size
// times the font's line height, the page form at once that height.
void drawString(PDFPage& page, const QString& text, double left, double baseline, double size, ColorValue colour,
                bool bold, bool italic);
void drawString(PDFGroup& group, const QString& text, double left, double baseline, double size,
                ColorValue colour, bool bold, bool italic);
// The picture scaled into the box; nothing while surpressPictureOutput is set
// or for a null picture.
void drawPicture(PDFPage& page, const QImage& picture, double left, double top, double width, double height);
void drawPicture(PDFGroup& group, const QImage& picture, double left, double top, double width, double height);
// Filled shapes outlined in their own colour with the thinnest line.
void fillRect(PDFPage& page, double left, double top, double width, double height, ColorValue colour);
void fillRoundRect(PDFPage& page, double left, double top, double width, double height, double cornerWidth,
                   double cornerHeight, ColorValue colour);
void drawLine(PDFPage& page, double x1, double y1, double x2, double y2, double width, ColorValue colour);
void drawLine(PDFGroup& group, double x1, double y1, double x2, double y2, double width, ColorValue colour);

// The frame of a report page as one group: the title in two parts around a
// bullet, the logo, the three-line disclaimer and the header and footer rules.
void WriteHeadersAndFooters(PDFPage& page, const QString& title);

// --- saving -----------------------------------------------------------------------

// The proposed file name of a report: the name text with every "*" removed,
// "/" and control characters turned into "-", kept within 255 bytes (UTF-8)
// together with the ".pdf" appended.
QString ProposedFileName(const QString& nameText);

// Writes the document to the file and opens it. Without a file nothing
// happens. When the file cannot be written the message SaveFileBusy is
// shown, when the document cannot be made ReportNotMade; an existing file
// stays whole either way. True when the file was written.
bool SaveAsPDFandLaunch(const QString& file, const PDFDocument& document);

// The document information every report carries: author "Korvane",
// creator and producer "Zelvo digital", the page title as subject and the
// document title.
void SetReportInfo(PDFDocument& document, const QString& pageTitle, const QString& documentTitle);

// The save sequence of every report: the save dialog proposing
// ProposedFileName(nameText) with the filter for PDF files and, on a chosen
// file, SaveAsPDFandLaunch. A cancelled dialog writes nothing and says nothing.
void SaveReport(const PDFDocument& document, const QString& nameText);

// --- the reports --------------------------------------------------------------------
// Each ToPDF_ function builds its document, runs the save sequence and
// returns; the Build functions give the finished document (information
// included) without saving it.

// Colour values: texts 0 system, 1 colour, 2 La*b*, 3 HLC, 4 RGB, 5..7 CMYK of
// coated, uncoated and newsprint paper, 8 the Zelvo and HBW line (may be
// empty); colours 0 the colour, 1..3 the three CMYK swatches. Missing entries
// count as empty texts and black.
void ToPDF_ColorValues(const QStringList& texts, const QList<ColorValue>& colours);
PDFDocument BuildColorValues(const QStringList& texts, const QList<ColorValue>& colours);

// Nearest colours: the 24 report lines of the result panel and its result
// picture (the right half is shown). Fewer than 24 lines or a null picture
// write nothing.
void ToPDF_NextColors(const QStringList& lines, const QImage& picture);
PDFDocument BuildNextColors(const QStringList& lines, const QImage& picture);

// Colour set: one combination (0 to 9) of a set in a view (0 to 5). A missing
// set or a combination outside the set writes nothing.
void ToPDF_ColorMood(DezideVezaSet* set, int combination, int view);
PDFDocument BuildColorMood(DezideVezaSet& set, int combination, int view);
// The name shown for a view ("Horiz. Streifen" ... "Moiré"); empty for others.
QString ViewName(int view);

// Harmonies: one panel of the harmonies window, with the colours of the
// harmony engine's last computation (ColorHarmonies). type: the panel 0 hue,
// 1 lightness, 2 chroma; kind: 0 ideal colours with HLC, 1 real colours with
// names, 2 ideal colours with CMYK. Other values write nothing. secondName is
// accepted and not used.
void ToPDF_HarmoniesHLCG(int type, const QImage& pic, int kind, const QString& nameSuffix, const QString& refName,
                         const QString& secondName, const QString& collection);
// The colour arrays by panel; a missing array counts as empty.
struct HarmonyColors {
    std::array<std::vector<EasyColor>*, 3> Ideals{};
    std::array<std::vector<EasyColor>*, 3> Reals{};
};
// The harmony engine's arrays.
HarmonyColors EngineHarmonies();
// The same report from the given arrays.
void ToPDF_HarmoniesHLCG(int type, const QImage& pic, int kind, const QString& nameSuffix, const QString& refName,
                         const QString& secondName, const QString& collection, const HarmonyColors& colours);
PDFDocument BuildHarmonies(int type, const QImage& pic, int kind, const QString& nameSuffix,
                           const QString& refName, const QString& collection, const HarmonyColors& colours);
// The reference name and the table of the harmonies report. With showCMYK
// the colours get their CMYK values from book H (written into the elements).
void ToPDF_HarmoniesWriteData(PDFPage& page, std::vector<EasyColor>& colors, const QString& refName, bool showCMYK,
                              bool showNames);

// Colour range: the system's name, the three range texts "lo..hi" and one
// row "H   L   C:R   G   B:name" with its swatch colour per selected colour.
// 20 rows on the first page, 35 on each further one.
void ToPDF_ColorRange(const QString& system, const QString& hueRange, const QString& lightRange,
                      const QString& chromaRange, const QStringList& rows, const QList<ColorValue>& colors);
PDFDocument BuildColorRange(const QString& system, const QString& hueRange, const QString& lightRange,
                            const QString& chromaRange, const QStringList& rows, const QList<ColorValue>& colors);

} // namespace PDFModule
