#pragma once
// The nearest-colour result panel: it keeps its own copy of the source colour,
// loads the target collection, searches the three nearest colours on every
// change of colour, target or black option, and shows them as a half disc
// beside the source colour with their names and differences with grades (or
// atlas components and positions); a chip beside each result copies it to the
// clipboard as a sample picture. It supplies the report's lines and picture.
//
// Until the first colour it searches nothing and draws only its face; a colour
// and a target may arrive in either order. The panel never calls its owner:
// it tells the outcome of each search through OptimumStatus.
#include "controls/platform/OpensOnFirstShow.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"
#include "engine/NextColors.h"
#include "tools/next/NextDisc.h"
#include "tools/next/NextTexts.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class GUIButton;
class QLabel;
class QTimer;

class NextControl : public OpensOnFirstShow<QWidget> {
    Q_OBJECT
public:
    explicit NextControl(QWidget* parent = nullptr);
    ~NextControl() override;

    // --- properties -------------------------------------------------------------
    QImage nextsPicture;                      // the half disc of the last update (472 by 304)
    std::unique_ptr<CompleteColor> theColor;  // the panel's copy of the source colour; none until InitColor
    std::vector<EasyColor> theTarget;         // the target collection, in file order
    QString TargetSystemName;                 // its display name
    QString TargetGroup;                      // its group: "Farbsystem" or "CMYK Atlanten"
    QImage SampleMask;                        // stencil of the optimum layout's sample circles (60 by 60)
    std::array<std::array<int, 4>, 4> CopyMarks{}; // chosen sample variant by target row and chip

    // Black option: only CMYK atlas entries without black take part (while
    // the target is a CMYK atlas). Every write searches again.
    bool withoutBlack() const { return mWithoutblack; }
    void setWithoutBlack(bool v);
    // Optimum layout. A write repaints and updates from the last search.
    bool tryOptimum() const { return mTryoptimum; }
    void setTryOptimum(bool v);

    // --- controls, index 0 the nearest colour ---------------------------------------
    std::array<QLabel*, 3> lblNames{};
    std::array<QLabel*, 3> lblDeltas{};
    std::array<QLabel*, 3> lblNextMatches{};
    std::array<GUIButton*, 3> tChips{};
    std::array<QLabel*, 3> lblColorCopied{};
    std::array<QTimer*, 3> tmrChip{};

    // --- operations ----------------------------------------------------------------
    // A new source colour (copied): search, update, hide the copy notes.
    void InitColor(const CompleteColor& color);
    // Loads the collection systemName of group and searches again. A name that
    // the group's registry does not hold, or a missing file, changes nothing
    // but hiding the copy notes: the group is taken only with its collection.
    void ChangeTarget(const QString& systemName, const QString& group);
    // Redraws the disc and refills the labels from the last search; nothing
    // before the first colour.
    void UpdateMe();
    void ShowHideChips(bool show);

    // The report's 24 lines (title: where the source colour comes from) and
    // its picture (936 by 912; the white disc before the first search).
    QStringList GetPdfData(const QString& title) const;
    QImage GetPDFPicture() const;
    static QString GetApproximation(const QString& kind, double x);

    // The last search of this panel, or none.
    const std::optional<NextColors::Outcome>& outcome() const { return mOutcome; }
    // The group the labels and samples follow (None until a target is loaded).
    NextTexts::Group group() const { return mGroup; }
    // The sample picture chip i would copy now (null before the first search).
    QImage BuildChip(int i) const;

    void Event_Open() override;

signals:
    // After every search: whether an optimum mix of the three results exists.
    void OptimumStatus(bool ok);

protected:
    void FindNexts();
    void DrawSamples();
    void paintEvent(QPaintEvent* e) override;

private slots:
    void tChips_MouseEnter(int i);

private:
    void CreateControls();
    void hideNotes();
    NextDisc::Colours discColours() const;

    bool mTryoptimum = false;
    bool mWithoutblack = false;
    NextTexts::Group mGroup = NextTexts::Group::None;
    NextColors::SearchTarget mSearch;             // theTarget prepared for the search
    std::optional<NextColors::Outcome> mOutcome;  // this panel's last search
    QImage mFace;        // the face of the plain layout, through its mask
    QImage mOptimumFace; // the face of the optimum layout
};
