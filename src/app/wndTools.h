#pragma once
// The tools palette, the program's main window: ten picture buttons opening the
// six tools and four web pages, the links "Hilfe" and "Kontakt", the maker's
// logo, and two round buttons that switch between the wide and the narrow
// column and collapse the palette into a one-line strip. Its form is kept in
// the preferences file; closing it quits the program.
#include "controls/buttons/GUIButton.h"
#include "controls/platform/SingleWindow.h"

#include <QWidget>
#include <array>

class ActionLabel;
class QMenu;
class roundButton;

// One of the palette's ten tool buttons: a picture button with its index and
// the icons of its family.
class toolsButtons : public GUIButton {
    Q_OBJECT
public:
    toolsButtons(int index, QWidget* parent);
    const int Index;
};

// The canvas that shows the maker's logo; a press reports MouseDown.
class LogoCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LogoCanvas(QWidget* parent);
    QImage Backdrop;

signals:
    void Open();
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class wndTools : public QWidget {
    Q_OBJECT
public:
    wndTools();

    // Lays the tool buttons out for the current buttonState.
    void ToggleButtons();
    // The palette's enabling of the shared menu items.
    void Event_EnableMenuItems();

    // The controls, indexed as in the layout.
    std::array<::toolsButtons*, 10> toolsButtons{};
    ActionLabel* lblHelp = nullptr;
    ActionLabel* lblContact = nullptr;
    roundButton* btnLeftRight = nullptr;
    roundButton* btnUpDown = nullptr;
    LogoCanvas* cvKorvaneLogo = nullptr;

    // State, read by tests.
    int GState() const { return gState; }
    int ButtonState() const { return buttonState; }
    int BWidth() const { return bWidth; }
    int MinWidth() const { return minWidth; }
    int MaxWidth() const { return maxWidth; }
    int MinHeight() const { return minHeight; }
    int MaxHeight() const { return maxHeight; }

    // The palette's context menu (right click, or Ctrl with the left button):
    // the tools menu bar's menus, since no menu bar stands at the top of the
    // screen here. Null until it first shows.
    QMenu* ContextMenu() const { return contextMenu; }
    void ShowContextMenu(const QPoint& globalPos);

    // The palette's texts: the help tags of the buttons (the web addresses for
    // buttons 6 to 9) and their captions.
    static QString caption(int index);
    static QString helpText(int index);

protected:
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private slots:
    void toolsButtons_ActionHelp(int index);
    void toolsButtons_Action(int index);
    void lblHelp_Action(bool* accept);
    void lblContact_Action(bool* accept);
    void btnLeftRight_Init();
    void btnLeftRight_Action();
    void btnUpDown_Action();
    void btnUpDown_Init();
    void cvKorvaneLogo_Open();
    void cvKorvaneLogo_MouseDown(int x, int y);

private:
    void Layout();
    void CreateControls();
    void Event_Open();
    void ChangeWindowState();
    void MinimizeButtons();
    void MaximizeButtons();
    // Window size changes made by the program; the user cannot resize the
    // palette, and the strip is wider than the column's maximum width.
    void setWindowSize(int w, int h);
    void setGlyph(roundButton* button, const char* glyph);

    int gState = 0;
    int buttonState = 0;
    int bWidth = 155;
    std::array<int, 5> WHwhs{};
    // The limits the column keeps (the window's own size is fixed by the program).
    int minWidth = 46;
    int maxWidth = 161;
    int minHeight = 483;
    int maxHeight = 483;
    bool closing = false;
    QMenu* contextMenu = nullptr;
    SingleWindow<wndTools>::Keep keep_{this};
};

// The one tools palette, created (and opened) on first use.
class wndTools* wndTools();
// The palette if it exists, without creating it.
class wndTools* existingTools();
