/*
 * Searches a chain of message maps, from the most derived class to the root's empty map, whose
 * null base ends the walk.
 */
#include "CmdTarget.h"

const MessageMap* CCmdTarget::GetMessageMap() const {
    static const MessageMap map{nullptr, nullptr, 0};
    return &map;
}

bool CCmdTarget::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (std::size_t i = 0; i < map->count; ++i) {
            const MessageMapEntry& e = map->entries[i];
            if (e.message != message) continue;
            // Commands must also match by id (low word) and notification code (high word).
            if (message == WM_COMMAND && (e.id != LOWORD(wParam) || HIWORD(wParam) != e.code)) continue;
            result = e.call(this, wParam, lParam);
            return true;
        }
    }
    return false;
}
