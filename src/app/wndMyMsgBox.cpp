#include "app/wndMyMsgBox.h"

#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

using ObjectExtends::rgb;

namespace {
bool& modal()
{
    static bool m = true;
    return m;
}

// A canvas whose painting its owner does.
class MsgCanvas : public QWidget {
public:
    MsgCanvas(QWidget* parent, std::function<void(QPainter&)> paint)
        : QWidget(parent)
        , paintFn(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintFn(p);
    }

private:
    std::function<void(QPainter&)> paintFn;
};

constexpr int kWrap = 314 - 5;

QString withoutFinalLineEnd(QString text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}
} // namespace

void wndMyMsgBox::setModalForTests(bool m)
{
    modal() = m;
}

wndMyMsgBox::wndMyMsgBox(const QString& message, int type, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    init(message, QString(), QImage(), type);
}

wndMyMsgBox::wndMyMsgBox(const QString& message, const QString& title, int type, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    init(message, title, QImage(), type);
}

wndMyMsgBox::wndMyMsgBox(const QString& message, const QString& title, const QImage& picture, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow())
{
    init(message, title, picture, -1);
}

wndMyMsgBox::~wndMyMsgBox() = default;

void wndMyMsgBox::init(const QString& message, const QString& title, const QImage& picture, int type)
{
    Layout();
    CreateControls();
    AppRelated::SetWin32Fonts(this);
    strMessage = message;
    myTitle = title;
    givenIcon = picture;
    iType = type;
    iconBuilded = false;
    layoutMessage();
    if (modal())
        exec();
}

void wndMyMsgBox::Layout()
{
    setObjectName(QStringLiteral("wndMyMsgBox"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(370, 155);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void wndMyMsgBox::CreateControls()
{
    cvIcon = new MsgCanvas(this, [this](QPainter& p) {
        if (!iconBuilded)
            BuildIcon();
        if (!iPic.isNull())
            p.drawImage(0, 0, iPic);
    });
    cvIcon->setObjectName(QStringLiteral("cvIcon"));
    cvIcon->setGeometry(7, 12, 36, 36);
    cvIcon->setFocusPolicy(Qt::NoFocus);
    gW = cvIcon->width();
    gH = cvIcon->height();

    cvMessage = new MsgCanvas(this, [this](QPainter& p) {
        Graphics g(p, cvMessage->width(), cvMessage->height());
        DrawMessages(g);
    });
    cvMessage->setObjectName(QStringLiteral("cvMessage"));
    cvMessage->setGeometry(49, 7, 314, 110);
    cvMessage->setFocusPolicy(Qt::NoFocus);

    btnOk = new GUIButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(260, 124, 103, 24);
    btnOk->Caption = QStringLiteral("Ok");
    btnOk->Help = QString();
    btnOk->Default = true;
    btnOk->Toggles = false;
    btnOk->showIcon = false;
    btnOk->showInfo = false;
    btnOk->ButtonBorder = true;
    btnOk->iconBorder = false;
    btnOk->CornerSize = 7;
    btnOk->iconX = 4;
    btnOk->iconY = 4;
    btnOk->captionX = 3;
    btnOk->ColorFace = rgb(0x000000);
    btnOk->ColorBorder = rgb(0x262626);
    btnOk->ColorFaceOver = rgb(0x414141);
    btnOk->ColorBorderOver = rgb(0x7F7F7F);
    btnOk->ColorFaceDown = rgb(0x252525);
    btnOk->ColorBorderDown = rgb(0x656565);
    btnOk->ColorDisabledFace = rgb(0x595959);
    btnOk->ColorDisabledBorder = rgb(0x3F3F3F);
    btnOk->ColorIconBorder = rgb(0x262626);
    btnOk->ColorIconBorderToggle = rgb(0x656565);
    btnOk->ColorTogglePressed = rgb(0x252525);
    btnOk->ColorToggleBorder = rgb(0x656565);
    btnOk->setFocusPolicy(Qt::NoFocus);
    btnOk->open();
    connect(btnOk, &GUIButton::Action, this, &wndMyMsgBox::btnOk_Action);

    // Never seen (it lies above the top edge); only its keys act.
    btnDefault = new QPushButton(QStringLiteral("•"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnDefault->setGeometry(170, -57, 31, 26);
    btnDefault->setDefault(true);
    btnDefault->setAutoDefault(true);
    // It never takes the keyboard focus: a focused push button would also
    // answer the space bar and close the box.
    btnDefault->setFocusPolicy(Qt::NoFocus);
    connect(btnDefault, &QPushButton::clicked, this, &wndMyMsgBox::btnDefault_Action);
}

void wndMyMsgBox::DrawMessages(Graphics& g)
{
    // Heading: the first non-empty line; body: the lines after it, inner empty
    // lines kept. A message that begins with an empty line has no heading.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = strMessage.split(lineEnd);
    QString head;
    QString text;
    bool first = true;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (!line.isEmpty()) {
            if (first) {
                head += line + u'\n';
                first = false;
            } else {
                text += line + u'\n';
            }
        } else if (first) {
            first = false;
        } else {
            text += u'\n';
        }
    }
    auto trimLeft = [](QString s) {
        int i = 0;
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        return s.mid(i);
    };
    heading = withoutFinalLineEnd(trimLeft(head));
    body = withoutFinalLineEnd(trimLeft(text));

    g.ForeColor = rgb(0xE5E5E5);
    g.TextSize = 10;
    g.TextFont = QStringLiteral("System");
    g.Bold = false;
    if (!heading.isEmpty())
        g.DrawString(heading, 4, 16, kWrap);
    hH = heading.isEmpty() ? 0 : g.StringHeight(heading, kWrap);

    int total = hH + 15;
    hB = 0;
    if (!body.isEmpty()) {
        g.ForeColor = rgb(0xFFFFFF);
        g.TextSize = 9;
        g.TextFont = QStringLiteral("System");
        g.DrawString(body, 4, hH + 23, kWrap);
        hB = g.StringHeight(body, kWrap);
        total = hH + hB + 27;
    }
    lastTotal = total;
}

void wndMyMsgBox::layoutMessage()
{
    QImage scratch = NewPicture(cvMessage->width(), 10);
    {
        Graphics g(scratch);
        DrawMessages(g);
    }
    const int T = lastTotal;
    cvMessage->resize(cvMessage->width(), T - 9);
    setFixedSize(370, T + 45);
    // "Ok" keeps 7 pixels to the right and bottom edges.
    btnOk->move(width() - 7 - btnOk->width(), height() - 7 - btnOk->height());
    setWindowTitle(AppRelated::ApplicationName() + QStringLiteral(" • ")
                   + (myTitle.isEmpty() ? QStringLiteral("Anzeige") : myTitle));
}

void wndMyMsgBox::BuildIcon()
{
    iPic = NewPicture(gW, gH);
    if (!iPic.isNull() && !givenIcon.isNull()) {
        QPainter p(&iPic);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, gW, gH), givenIcon);
    }
    iconBuilded = true;
}

void wndMyMsgBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
        btnOk->Push();
        e->accept();
        return;
    case Qt::Key_Enter:
        btnDefault->click();
        e->accept();
        return;
    case Qt::Key_Escape:
        // No cancel button: Escape leaves the box open.
        e->accept();
        return;
    default:
        e->ignore();
        return;
    }
}

void wndMyMsgBox::btnOk_Action()
{
    accept();
}

void wndMyMsgBox::btnDefault_Action()
{
    btnOk->Push();
}
