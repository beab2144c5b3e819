#pragma once
// A pill-shaped search box: a magnifier with a menu triangle at its left end, a
// borderless edit field, and a clear button at its right end. It reports a new
// search (SearchFirst) 550 ms after the last change of the text or on Return,
// the next match (SearchNext) on a further Return, and the clearing of the text
// (SearchCleared). It never searches itself. It keeps the search texts of its
// lifetime in a history offered by the options menu of the magnifier.
#include "controls/platform/OffscreenCanvas.h"

#include <QLineEdit>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class SearchField;

// The edit field of a search field: its keys go through the field's handler first.
class SearchEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchEdit(SearchField* owner);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    SearchField* owner_;
};

class SearchField : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit SearchField(QWidget* parent = nullptr);

    // Empties the field without any event; the history stays.
    virtual void Reset();
    // Opens the field (also done by its first show): takes its geometry from
    // its size, empties the history and draws.
    void Event_Open() override;

    SearchEdit* efSearch = nullptr;
    QTimer* tmrAction = nullptr; // tests may shorten its interval

    // State, for the owner's tests.
    const QStringList& history() const { return RecentSrc; }
    int currentHistoryEntry() const { return lastRecent; }
    int clearButtonState() const { return xState; }

    // Removes every character whose code is below 14 or above 255.
    static QString Txt2SRC(const QString& text);

signals:
    void SearchCleared();
    void SearchFirst(const QString& text);
    void SearchNext(const QString& text);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private slots:
    void tmrAction_Action();
    void efSearch_TextChange();

private:
    friend class SearchEdit;
    bool efSearch_KeyDown(QKeyEvent* e);
    void Find(const QString& text);
    void FindNext(const QString& text);
    QColor xColor() const;
    void ShowMenu(const QPoint& globalPos);
    void DrawFace();
    void setClearState(int state);
    bool inClearZone(int x, int y) const;
    bool inMenuZone(int x, int y) const;
    void clearText();

    int xState = 0;
    int r = 7;
    int xc = 259;
    int yc = 3;
    int r2 = 14;
    int h2 = 10;
    QStringList RecentSrc;
    bool isNewSearch = true;
    int lastRecent = -1;
    bool pressTaken_ = false;
};
