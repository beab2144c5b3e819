#pragma once
// The program's own modal message box in its dark style: an optional icon at
// the left, the message's first line as a light-grey heading above the white
// body text, and a picture button "Ok". The box sizes its height to the text.
//
// Creating a box shows it modally: the constructor returns once the user has
// closed it (with "Ok", Return, Enter or the close button; Escape does nothing).
#include <QDialog>
#include <QImage>

class GUIButton;
class Graphics;
class QPushButton;

class wndMyMsgBox : public QDialog {
    Q_OBJECT
public:
    // Lines of the message are separated by carriage returns (a line feed
    // counts as a line end too). The type is kept; no icon depends on it.
    wndMyMsgBox(const QString& message, int type, QWidget* parent = nullptr);
    wndMyMsgBox(const QString& message, const QString& title, int type, QWidget* parent = nullptr);
    // The picture is scaled to fill the 36 by 36 icon area, its alpha kept.
    wndMyMsgBox(const QString& message, const QString& title, const QImage& picture, QWidget* parent = nullptr);
    ~wndMyMsgBox() override;

    QWidget* cvIcon = nullptr;
    QWidget* cvMessage = nullptr;
    GUIButton* btnOk = nullptr;
    QPushButton* btnDefault = nullptr;

    // The layout of the text, worked out by DrawMessages.
    int headingHeight() const { return hH; }
    int bodyHeight() const { return hB; }
    QString headingText() const { return heading; }
    QString bodyText() const { return body; }
    int messageType() const { return iType; }
    const QImage& icon() const { return iPic; }

    // Tests: run the box without the modal loop (the constructors then only
    // lay it out and return at once).
    static void setModalForTests(bool modal);

    // Draws the heading and the body on the message area's graphics.
    void DrawMessages(Graphics& g);
    void BuildIcon();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void btnOk_Action();
    void btnDefault_Action();

private:
    void init(const QString& message, const QString& title, const QImage& picture, int type);
    void Layout();
    void CreateControls();
    void layoutMessage();

    QString strMessage;
    QString myTitle;
    QImage givenIcon;
    int iType = 0;
    int gW = 0;
    int gH = 0;
    QImage iPic;
    bool iconBuilded = false;

    QString heading;
    QString body;
    int hH = 0;
    int hB = 0;
    int lastTotal = 0;
};
