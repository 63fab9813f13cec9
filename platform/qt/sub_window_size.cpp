#include "platform/qt/sub_window_size.h"

#include <QLayout>
#include <QMdiSubWindow>

namespace platform::qt {

void resize_for_content(QMdiSubWindow& window, const QSize& content) {
    // The frame around the content is known only once the window has laid itself out,
    // so measure, correct and measure again.
    for (int attempt = 0; attempt < 3 && window.widget() != nullptr; ++attempt) {
        if (QLayout* layout = window.layout()) layout->activate();
        const QSize now = window.widget()->size();
        if (now == content) return;
        window.resize(window.size() + content - now);
    }
}

}  // namespace platform::qt
