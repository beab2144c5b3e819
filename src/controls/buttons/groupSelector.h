#pragma once
// The bar that picks a collection in two steps: a group (the colour systems or
// the CMYK atlases) in its black left section, then one collection of that
// group in its white right section; the "i" at its right end shows the picked
// collection's description and picture in the info window. Every change is
// reported through SystemChanged(group, collection).
//
// The bar opens on its first show (or when open() is called); opening reports
// the starting collection, so owners connect before that. Remembered positions
// that lie past the registry are taken as its last entry; an empty registry
// shows an empty caption and no check mark.
#include "controls/platform/OffscreenCanvas.h"
#include "data/CSFiles.h"

#include <QImage>

class QLabel;
class QMenu;

class groupSelector : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit groupSelector(QWidget* parent = nullptr);
    ~groupSelector() override;

    // Opening (through open(), also done by the first show): lays out the
    // texts, draws the bar and reports the starting collection.
    void Event_Open() override;

    // Draws the info button in the look of state (0 normal, 1 under the mouse, 2 pressed).
    virtual void DrawInfo(int state);
    // Shows the text and picture in the info window under the current collection's name.
    virtual void ShowInfo(const QString& text, const QImage& picture);

    QLabel* lblGroup = nullptr;
    QLabel* lblSystem = nullptr;
    QImage iOval;
    int h2 = 0;
    QMenu* cmykMenu = nullptr;
    QMenu* clfMenu = nullptr;

    // State, for the owner's tests.
    QString groupName() const;
    QString systemName() const;
    int infoLook() const { return infoState; }
    int rememberedSystem() const { return xSysCLF; }
    int rememberedAtlas() const { return xSysCMYK; }
    const QImage& backdrop() const { return picture(); }

signals:
    void SystemChanged(const QString& group, const QString& system);

protected:
    // The "i" over the bar.
    void paintOverlay(QPainter& p) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    int ShowGroups(const QString& currentGroup, const QPoint& globalPos);
    void ChangeGroup();
    QString ShowSystems(const QString& currentSystem, const QPoint& globalPos);
    void BuildPopUps();
    void drawBackdrop();
    void infoLookUp();
    bool inGroupZone(int x, int y) const;
    bool inSystemZone(int x, int y) const;
    bool inInfoZone(int x, int y) const;

    int w = 300;
    int h = 22;
    int infoState = 0;
    int xSysCMYK = 0;
    int xSysCLF = 0;
    bool infoPressed_ = false;
};
