// What every control remembers of its template line.
#include "QtBackend.h"

#include <QHash>

namespace qtws {

namespace {
// What the template said of each control, looked up on every text read or
// write: a hash, not a dynamic property, which Qt finds by name.
QHash<const QWidget*, const ControlRecord*>& Records() {
    static QHash<const QWidget*, const ControlRecord*> records;
    return records;
}
}  // namespace

const ControlRecord* Record(const QWidget* w) {
    return w ? Records().value(w, nullptr) : nullptr;
}

void AddRecord(const QWidget* w, const ControlRecord& record) {
    delete Records().take(w);
    Records().insert(w, new ControlRecord(record));
}

void DropRecord(const QWidget* w) { delete Records().take(w); }

}  // namespace qtws
