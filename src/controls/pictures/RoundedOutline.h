#pragma once
// The outline properties that the titled frame and the plate share: border
// colour and width and the corner size of a rounded rectangle. Setting one
// stores it and calls propertyChanged, where the control redraws (change()
// does the same for the controls' own properties).
#include <QColor>
#include <QWidget>

class RoundedOutline : public QWidget {
public:
    using QWidget::QWidget;

    QColor BorderColor() const { return mBordercolor; }
    void setBorderColor(const QColor& v) { change(mBordercolor, v); }
    int CornerHeight() const { return mCornerheight; }
    void setCornerHeight(int v) { change(mCornerheight, v); }
    int CornerWidth() const { return mCornerwidth; }
    void setCornerWidth(int v) { change(mCornerwidth, v); }
    int BorderWidth() const { return mBorder; }
    void setBorderWidth(int v) { change(mBorder, v); }

protected:
    virtual void propertyChanged() = 0;

    // Stores a property and lets the control redraw.
    template <class T>
    void change(T& field, const T& v)
    {
        field = v;
        propertyChanged();
    }

    QColor mBordercolor = Qt::black;
    int mBorder = 0;
    int mCornerwidth = 0;
    int mCornerheight = 0;
};
