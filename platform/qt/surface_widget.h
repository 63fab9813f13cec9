#pragma once
// The widget that shows a raster surface. Drawing on the surface, from any thread, only
// marks the changed area; the widget repaints that area on the GUI thread, one repaint
// for however many changes came in meanwhile. The widget is as large as the surface.
// Enter or Return typed into it presses the window's Enter gate; other keys are dropped.

#include <QRect>
#include <QWidget>

#include <mutex>

namespace platform::qt {

class EnterGate;
class RasterSurface;

class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(RasterSurface& surface, EnterGate& enter, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    RasterSurface& surface() { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void note_change(const QRect& changed);  // any thread
    void show_changes();                     // GUI thread

    RasterSurface& surface_;
    EnterGate& enter_;
    std::mutex changes_mutex_;
    QRect changes_;
    bool repaint_posted_ = false;
};

}  // namespace platform::qt
