#pragma once
// The titled group frame of the tool windows: a rounded outline with a
// one-pixel relief and a black title plate cutting into its top edge. The
// whole look is built into a picture with a mask whenever a property is set
// or the owner calls UpdateMe; painting only shows that picture (the frame's
// backdrop) under its child controls.
//
// Inside its outline the frame is transparent, so only the four edge bands
// of the picture are kept (a frame as large as a screen keeps a few per cent
// of its area); painting shows them in place.
#include "controls/platform/OffscreenCanvas.h"
#include "controls/pictures/RoundedOutline.h"
#include "data/ObjectExtends.h"

#include <QImage>
#include <vector>

class FrameBox : public OffscreenCanvas<RoundedOutline> {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

    QString FrameText() const { return mFrametext; }
    void setFrameText(const QString& v);
    bool TextItalic() const { return mItalic; }
    void setTextItalic(bool v);
    bool TextBold() const { return mBold; }
    void setTextBold(bool v);
    int TextAlignment() const { return mTextalignment; }
    void setTextAlignment(int v);
    QColor TextColor() const { return mTextcolor; }
    void setTextColor(const QColor& v);

    // The layout values every frame of the program gets.
    void useLayoutValues();
    // A frame with the layout values and a title, placed at `at` (when given)
    // and named `name` (when given): how the windows make their frames.
    static FrameBox* titled(QWidget* parent, const QString& title, const QRect& at = QRect(),
                            const QString& name = QString());

    int clearH = 0; // height of the title plate, set by every drawing pass

    void UpdateMe();
    // Draws the visible picture (mask false) or the mask (mask true).
    void DrawElements(Graphics* g, bool mask);

    // Opens the frame (also done by its first show): draws it.
    void Event_Open() override { UpdateMe(); }

    // The whole built picture, its mask as alpha (made from the kept bands on
    // request; null before the first build).
    QImage picture() const;

protected:
    void propertyChanged() override { UpdateMe(); }
    void paintEvent(QPaintEvent*) override;

private:
    // A band of the picture, with its place in the frame.
    struct Band {
        QPoint at;
        QImage image;
    };
    // The picture of a frame of W by H, its mask as alpha.
    QImage build(int W, int H);
    // The bands of a frame of that size that hold every pixel the mask shows.
    std::vector<Band> buildBands(int W, int H);

    QString mFrametext = QStringLiteral("Untitled Frame");
    bool mItalic = false;
    bool mBold = false;
    std::vector<Band> myPic; // the built picture, as bands
    QSize builtSize;
    mutable QImage whole;    // picture() made once per build
    int mTextalignment = 0;
    QColor mTextcolor = Qt::white;
};
