#pragma once
// The titled group frame of the tool windows: a rounded outline with a
// one-pixel relief and a black title plate cutting into its top edge. The
// whole look is built into a picture with a mask whenever a property is set
// or the owner calls UpdateMe; painting only shows that picture (the frame's
// backdrop) under its child controls.
#include "data/ObjectExtends.h"

#include <QImage>
#include <QWidget>

class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent = nullptr);

    QColor BorderColor() const { return mBordercolor; }
    void setBorderColor(const QColor& v);
    int CornerHeight() const { return mCornerheight; }
    void setCornerHeight(int v);
    int CornerWidth() const { return mCornerwidth; }
    void setCornerWidth(int v);
    int BorderWidth() const { return mBorder; }
    void setBorderWidth(int v);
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

    int clearH = 0; // height of the title plate, set by every drawing pass

    void UpdateMe();
    // Draws the visible picture (mask false) or the mask (mask true).
    void DrawElements(Graphics* g, bool mask);

    const QImage& picture() const { return backdrop; } // the picture with its mask as alpha

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    QColor mBordercolor = Qt::black;
    int mBorder = 0;
    int mCornerwidth = 0;
    int mCornerheight = 0;
    QString mFrametext = QStringLiteral("Untitled Frame");
    bool mItalic = false;
    bool mBold = false;
    QImage myPic;
    int mTextalignment = 0;
    QColor mTextcolor = Qt::white;
    QImage backdrop;
    bool opened = false;
};
