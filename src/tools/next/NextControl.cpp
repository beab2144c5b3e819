/*
 * Builds the panel's labels and chips in code and keeps them in step with the search. InitColor,
 * ChangeTarget and setWithoutBlack each run FindNexts and then UpdateMe, which redraws the disc
 * picture and refills the labels from NextTexts; paintEvent draws the face and that picture. The
 * ClipboardChip helpers read mGroup, mOutcome and CopyMarks through lambdas each time a chip is
 * used. GetPdfData and GetPDFPicture build the report from the same state without searching again.
 */
#include "tools/next/NextControl.h"

#include "controls/buttons/ClipboardChip.h"
#include "controls/buttons/GUIButton.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "tools/next/NextChip.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTimer>

using NextTexts::Group;

namespace {

// Also serves as the chip's tooltip, which tChips_MouseEnter sets again on every hover.
const QString kChipHelp =
    QStringLiteral("Export dieser Farbe über die Zwischenablage. Strg+Klick für Optionsauswahl...");
const QString kCopied = QStringLiteral("Farbton wurde in die Zwischenablage übertragen");

// The labels of one array: place, size and whether they are bold; index i
// belongs to result i.
struct LabelPlace {
    int left, top, width, height;
};
using LabelPlaces = std::array<LabelPlace, 3>;
// Index i places result i's label; the tops grow with i, so result 0 sits highest.
constexpr LabelPlaces kNamePlaces{{{121, 16, 153, 16}, {147, 131, 150, 16}, {125, 244, 153, 16}}};
constexpr LabelPlaces kDeltaPlaces{{{121, 39, 153, 30}, {147, 153, 150, 30}, {125, 266, 153, 30}}};
constexpr LabelPlaces kMatchPlaces{{{158, 51, 153, 28}, {158, 108, 153, 28}, {158, 175, 153, 28}}};
constexpr LabelPlaces kCopiedPlaces{{{152, 78, 162, 33}, {152, 192, 162, 28}, {152, 305, 162, 28}}};
constexpr std::array<QPoint, 3> kChipPlaces{{{292, 40}, {292, 155}, {292, 268}}};

QLabel* whiteLabel(QWidget* parent, const char* name, int index, const LabelPlace& at, const QString& text,
                   bool bold, Qt::Alignment alignment)
{
    auto* l = new QLabel(text, parent);
    // The object name is the field name followed by the index, for example lblNames0.
    l->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(index));
    l->setGeometry(at.left, at.top, at.width, at.height);
    l->setFont(uiFont(10, bold));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    // AlignTop is always added, so texts of several lines start at the label's top whatever the
    // horizontal alignment.
    l->setAlignment(alignment | Qt::AlignTop);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

} // namespace

NextControl::NextControl(QWidget* parent) : OpensOnFirstShow<QWidget>(parent)
{
    setObjectName(QStringLiteral("NextControl"));
    resize(320, 335);
    setFocusPolicy(Qt::NoFocus);
    CreateControls();
}

NextControl::~NextControl() = default;

void NextControl::CreateControls()
{
    // The match labels' text before the first search: two lines joined by NextTexts' line break.
    const QString match = QStringLiteral("...::: matches :::...") + NextTexts::lineBreak()
        + QStringLiteral("   :::  deltas   :::");
    for (int i = 0; i < 3; ++i)
        lblNames[size_t(i)] = whiteLabel(this, "lblNames", i, kNamePlaces[size_t(i)],
                                         QString::fromUtf8(NextTexts::kNamePlaceholders[size_t(i)]), true,
                                         Qt::AlignLeft);
    for (int i = 0; i < 3; ++i)
        lblDeltas[size_t(i)] = whiteLabel(this, "lblDeltas", i, kDeltaPlaces[size_t(i)], QStringLiteral("dE = "),
                                          false, Qt::AlignLeft);
    for (int i = 0; i < 3; ++i) {
        QLabel* l = whiteLabel(this, "lblNextMatches", i, kMatchPlaces[size_t(i)], match, false, Qt::AlignLeft);
        // Hidden until UpdateMe shows them in the optimum layout.
        l->hide();
        lblNextMatches[size_t(i)] = l;
    }
    // Built from 2 down to 0; in Qt a sibling created later paints above earlier ones, so chip 0
    // ends on top.
    for (int i = 2; i >= 0; --i) {
        auto* chip = new GUIButton(this);
        chip->setObjectName(QStringLiteral("tChips%1").arg(i));
        chip->useToolLook(QStringLiteral("cpy"), kChipHelp, 2);
        chip->setGeometry(QRect(kChipPlaces[size_t(i)], QSize(20, 20)));
        // i is captured by value, so each chip reports its own index.
        connect(chip, &GUIButton::MouseEnter, this, [this, i] { tChips_MouseEnter(i); });
        tChips[size_t(i)] = chip;
    }
    const auto makeNote = [this](int i) {
        // The copy notes are right-aligned and word-wrapped because the sentence is longer than a
        // label is wide.
        QLabel* l = whiteLabel(this, "lblColorCopied", i, kCopiedPlaces[size_t(i)], kCopied, true, Qt::AlignRight);
        l->setWordWrap(true);
        lblColorCopied[size_t(i)] = l;
    };
    for (int i = 0; i < 3; ++i)
        makeNote(i);
    // Each chip copies its result in the variant chosen for it and the kind of
    // target; there is nothing to copy before the first search.
    for (int i = 0; i < 3; ++i) {
        // The lambdas read mGroup and the outcome when a chip is used, not now, so a later
        // ChangeTarget changes both the menu and the CopyMarks row. The second lambda returns a
        // reference, so the chip stores the chosen variant in that cell. The last lambda allows
        // copying only once a colour and a search exist.
        ClipboardChip::Sample sample{
            [this] { return NextChip::variantTexts(mGroup); },
            [this, i]() -> int& { return CopyMarks[size_t(NextChip::row(mGroup))][size_t(i)]; },
            [this, i](int) { return BuildChip(i); }, [this] { return mOutcome && theColor; }};
        auto* chip = new ClipboardChip(tChips[size_t(i)], lblColorCopied[size_t(i)], std::move(sample), this);
        // Any chip about to show its note first hides all three notes.
        connect(chip, &ClipboardChip::NoteShowing, this, &NextControl::hideNotes);
        // The timer belongs to the ClipboardChip; the panel keeps only a named handle to it.
        tmrChip[size_t(i)] = chip->timer();
        tmrChip[size_t(i)]->setObjectName(QStringLiteral("tmrChip%1").arg(i));
    }
}

void NextControl::Event_Open()
{
    AppRelated::SetWin32Fonts(this);
    // Loads the sample stencil when the panel opens; DrawSamples loads it itself if a colour
    // arrives before this.
    SampleMask = AppPictures::get(QStringLiteral("NextSampleMask"));
    for (GUIButton* chip : tChips)
        chip->open();
}

// ---- options ----------------------------------------------------------------------

void NextControl::setWithoutBlack(bool v)
{
    mWithoutblack = v;
    // The black option changes which atlas entries take part, so the search must run again before
    // the labels are refilled.
    FindNexts();
    UpdateMe();
}

void NextControl::setTryOptimum(bool v)
{
    mTryoptimum = v;
    // Only the layout changes, so there is no new search. update() repaints the other face, and
    // UpdateMe redraws the disc and shows or hides the match labels.
    update();
    UpdateMe();
}

// ---- colour, target, search ----------------------------------------------------------

void NextControl::hideNotes()
{
    for (QLabel* note : lblColorCopied)
        note->hide();
}

void NextControl::InitColor(const CompleteColor& color)
{
    // The colour object is created once and later overwritten in place by CopyFrom.
    if (!theColor)
        theColor = std::make_unique<CompleteColor>();
    theColor->CopyFrom(color);
    FindNexts();
    UpdateMe();
    // The notes refer to the previous colour's results.
    hideNotes();
}

void NextControl::ChangeTarget(const QString& systemName, const QString& group)
{
    hideNotes();
    const Group g = NextTexts::groupOf(group);
    const CSFiles::Registry* registry = nullptr;
    switch (g) {
    case Group::ColorSystem:
        registry = &CSFiles::ColorSystems;
        break;
    case Group::CMYKAtlas:
        registry = &CSFiles::CMYKAtlases;
        break;
    case Group::RGBAtlas:
        registry = &CSFiles::RGBAtlases;
        break;
    case Group::None:
        // An unknown group name returns after hiding the notes and keeps the previous target,
        // group and results.
        return;
    }
    const auto it = registry->constFind(systemName);
    // An unknown name or a missing file also keeps the whole previous target.
    if (it == registry->constEnd() || !QFile::exists(it.value()))
        return;
    // The group goes with its collection: the results are always read as
    // entries of the collection that was searched.
    TargetSystemName = systemName;
    TargetGroup = group;
    mGroup = g;
    CSFiles::ReadSystemToArray(it.value(), theTarget);
    // mSearch is given theTarget's address, so it is rebuilt here after every read of the
    // collection.
    mSearch = NextColors::SearchTarget(&theTarget, NextTexts::targetKind(g));
    FindNexts();
    UpdateMe();
}

void NextControl::FindNexts()
{
    // Before the first colour there is nothing to search, and mOutcome stays empty.
    if (!theColor)
        return;
    // The black option reaches only a CMYK atlas: the prepared target knows its kind.
    NextColors::FindNextColors(*theColor, mSearch, mWithoutblack);
    // The engine's LastOutcome is copied at once into this panel's own optional; the labels, chips
    // and report read only this copy.
    mOutcome = NextColors::LastOutcome;
    emit OptimumStatus(mOutcome->optimumPossible);
}

void NextControl::UpdateMe()
{
    if (!theColor || !mOutcome)
        return;
    DrawSamples();
    // All match labels are hidden first and shown again only in the optimum layout, so switching
    // back to the plain layout leaves them hidden.
    for (QLabel* l : lblNextMatches)
        l->hide();
    const NextTexts::LabelTexts t =
        mTryoptimum ? NextTexts::optimumTexts(*mOutcome, mGroup) : NextTexts::plainTexts(*mOutcome, mGroup);
    for (size_t i = 0; i < 3; ++i) {
        // Each of the three arrays is optional; an absent one leaves those labels' old texts. For
        // example, group None gives no names or deltas, so the placeholders remain.
        if (t.names)
            lblNames[i]->setText((*t.names)[i]);
        if (t.deltas)
            lblDeltas[i]->setText((*t.deltas)[i]);
        if (t.matches)
            lblNextMatches[i]->setText((*t.matches)[i]);
        if (mTryoptimum)
            lblNextMatches[i]->show();
    }
    update();
}

// ---- drawing ------------------------------------------------------------------------

NextDisc::Colours NextControl::discColours() const
{
    NextDisc::Colours c;
    for (size_t k = 0; k < 3; ++k)
        c.results[k] = ObjectExtends::rgb(mOutcome->results[k]->GetRGBColor());
    c.source = ObjectExtends::rgb(theColor->GetRGBColor());
    return c;
}

void NextControl::DrawSamples()
{
    // Covers drawing before Event_Open has loaded the stencil.
    if (SampleMask.isNull())
        SampleMask = AppPictures::get(QStringLiteral("NextSampleMask"));
    const NextDisc::Colours colours = discColours();
    // The screen geometry takes the panel's current size, so the sample circles are placed from
    // its width.
    nextsPicture = NextDisc::draw(NextDisc::screen(width(), height()), &colours, mTryoptimum, SampleMask);
}

QImage NextControl::GetPDFPicture() const
{
    // Before any search, the report gets the plain white disc.
    if (!theColor || !mOutcome)
        return NextDisc::draw(NextDisc::report(), nullptr, false, QImage());
    const NextDisc::Colours colours = discColours();
    return NextDisc::draw(NextDisc::report(), &colours, false, QImage());
}

void NextControl::paintEvent(QPaintEvent*)
{
    // Each layout caches its own face. The face is built on its first paint from the pictures
    // named with Face and Mask after the prefix.
    QImage& face = mTryoptimum ? mOptimumFace : mFace;
    if (face.isNull()) {
        const QString name = mTryoptimum ? QStringLiteral("NextOptimum") : QStringLiteral("Next");
        face = AppPictures::WithMask(AppPictures::get(name + QStringLiteral("Face")),
                                     AppPictures::MaskOf(AppPictures::get(name + QStringLiteral("Mask"))));
    }
    QPainter p(this);
    p.drawImage(0, 0, face);
    if (!nextsPicture.isNull())
        p.drawImage(NextDisc::pictureLeft(height()), 0, nextsPicture);
}

// ---- report ---------------------------------------------------------------------------

QStringList NextControl::GetPdfData(const QString& title) const
{
    // The outcome is passed as a pointer, or null before a search, in which case reportLines
    // writes placeholders.
    return NextTexts::reportLines(title, theColor.get(), TargetSystemName, mGroup, mOutcome ? &*mOutcome : nullptr);
}

QString NextControl::GetApproximation(const QString& kind, double x)
{
    return NextTexts::GetApproximation(kind, x);
}

// ---- chips and clipboard -----------------------------------------------------------------

void NextControl::ShowHideChips(bool show)
{
    for (GUIButton* chip : tChips)
        chip->setVisible(show);
}

QImage NextControl::BuildChip(int i) const
{
    // An index outside 0 to 2, or no search yet, gives a null image.
    if (!theColor || !mOutcome || i < 0 || i > 2)
        return QImage();
    const CompleteColor& r = *mOutcome->results[size_t(i)];
    // The variant is read from the same CopyMarks cell that the chip's menu writes.
    const int variant = CopyMarks[size_t(NextChip::row(mGroup))][size_t(i)];
    // The sample shows what the labels show: the name line and, for an atlas,
    // the first line of the difference label (its position).
    const QString position = lblDeltas[size_t(i)]->text().section(NextTexts::lineBreak(), 0, 0);
    const QString values = NextChip::valueText(variant, mGroup, r, position);
    return NextChip::build(variant, ObjectExtends::rgb(r.GetRGBColor()), lblNames[size_t(i)]->text(), values);
}

void NextControl::tChips_MouseEnter(int i)
{
    GUIButton* chip = tChips[size_t(i)];
    // Sets the help text and the tooltip again on every hover.
    chip->Help = kChipHelp;
    chip->setToolTip(kChipHelp);
}
