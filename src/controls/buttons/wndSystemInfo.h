#pragma once
// The colour-system info window: the German section of a collection's
// description on the left and its picture on the right, under the title
// "<collection> • Info". A small modal window; "Ok", Return, Enter and Escape
// close it, and closing discards it.
#include <QDialog>
#include <QImage>

class GUIButton;
class QPlainTextEdit;
class QPushButton;

class wndSystemInfo : public QDialog {
    Q_OBJECT
public:
    explicit wndSystemInfo(QWidget* parent = nullptr);

    // Sets the title, the shown text and the picture; shows nothing.
    virtual void Init(const QString& info, const QImage& picture, const QString& systemName);
    // Shows the window and brings it to the front.
    void Show();

    // The part of a description the window shows (see Init).
    static QString germanSection(const QString& description);

    QPlainTextEdit* efInfo = nullptr;
    GUIButton* GUIOk = nullptr;
    QPushButton* btnOKCancel = nullptr;
    QWidget* cvSPIC = nullptr;
    QImage myPic;

public slots:
    void reject() override;

private slots:
    void GUIOk_Action();
    void btnOKCancel_Action();
};

// The one info window, made on first use (not shown); after it has been closed
// the next call makes a new one.
class wndSystemInfo* wndSystemInfo();
// The info window if one exists, else null.
class wndSystemInfo* existingSystemInfo();
