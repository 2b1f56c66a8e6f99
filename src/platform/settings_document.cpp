#include "platform/settings_document.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

constexpr const char* Panels_key = "panels";

// True when `v` has a shape that the panels save: a text, a number, or a
// list's {"items": [[label, value], ...], "index": n}.
bool Is_saved_value(const QJsonValue& v) {
    if (v.isString() || v.isDouble()) return true;
    if (!v.isObject()) return false;
    const QJsonObject list = v.toObject();
    if (!list.value("items").isArray() || !list.value("index").isDouble()) return false;
    for (const QJsonValue& item : list.value("items").toArray())
        if (!item.isArray() || item.toArray().size() != 2 || !item.toArray().at(0).isString())
            return false;
    return true;
}

// True when `doc` is {"panels": {"<index>": {"<control>": value, ...}, ...}}
// with every value of a saved shape ("panels" may be missing).
bool Is_settings_document(const QJsonDocument& doc) {
    if (!doc.isObject()) return false;
    const QJsonValue panels = doc.object().value(Panels_key);
    if (panels.isUndefined()) return true;
    if (!panels.isObject()) return false;
    for (const QJsonValue& state : panels.toObject()) {
        if (!state.isObject()) return false;
        for (const QJsonValue& v : state.toObject())
            if (!Is_saved_value(v)) return false;
    }
    return true;
}

}  // namespace

bool Read_settings_document(const QByteArray& bytes, QJsonObject& out) {
    if (bytes.size() > Max_settings_size) return false;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull() || error.error != QJsonParseError::NoError || !Is_settings_document(doc))
        return false;
    out = doc.object();
    return true;
}
