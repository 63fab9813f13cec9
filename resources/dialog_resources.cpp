/*
 * Looks dialog templates up in the generated table by linear search and returns an empty view when
 * no entry matches. The id list is copied out and sorted, so the table's order does not matter.
 */
#include "resources/dialog_resources.h"

#include <algorithm>
#include <span>

#include "resources/dialog_texts.h"

namespace resources {

namespace {
std::span<const EmbeddedDialogText> embedded() {
    return {embedded_dialog_texts, static_cast<std::size_t>(embedded_dialog_text_count)};
}
}  // namespace

std::string_view dialog_template_text(int resource_id) {
    for (const EmbeddedDialogText& entry : embedded()) {
        if (entry.resource_id == resource_id) return entry.text;
    }
    return {};
}

std::vector<int> dialog_resource_ids() {
    std::vector<int> ids;
    for (const EmbeddedDialogText& entry : embedded()) ids.push_back(entry.resource_id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace resources
