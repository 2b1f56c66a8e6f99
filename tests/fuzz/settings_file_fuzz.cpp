// Feeds the settings-file reader arbitrary bytes as "setup.bin". Besides the
// sanitizers' checks:
// - an accepted document has the shape every restore relies on: "panels"
//   (when there) an object of objects, each value a text, a number, or a list
//   whose items are [label, value] pairs with a text label and whose index is
//   a number;
// - the document the program writes back after reading it (indented, as a
//   save writes it, with one more panel saved) reads again as the same
//   document, so a save never turns a good file into one moved aside;
// - the same bytes read twice give the same answer.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cstdint>
#include <cstdlib>

#include "platform/settings_document.h"

namespace {

bool Restorable(const QJsonValue& v) {
    if (v.isString() || v.isDouble()) return true;
    if (!v.isObject()) return false;
    const QJsonObject list = v.toObject();
    if (!list.value("index").isDouble() || !list.value("items").isArray()) return false;
    for (const QJsonValue& item : list.value("items").toArray()) {
        const QJsonArray pair = item.toArray();
        if (!item.isArray() || pair.size() != 2 || !pair.at(0).isString()) return false;
    }
    return true;
}

bool Restorable_document(const QJsonObject& doc) {
    const QJsonValue panels = doc.value("panels");
    if (panels.isUndefined()) return true;
    if (!panels.isObject()) return false;
    for (const QJsonValue& state : panels.toObject()) {
        if (!state.isObject()) return false;
        for (const QJsonValue& v : state.toObject())
            if (!Restorable(v)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QJsonObject doc;
    const bool read = Read_settings_document(bytes, doc);
    QJsonObject again;
    if (Read_settings_document(bytes, again) != read || again != doc) std::abort();
    if (!read) {
        if (!doc.isEmpty()) std::abort();
        return 0;
    }
    if (!Restorable_document(doc)) std::abort();

    // What a save writes: the document read, one panel's state put in.
    QJsonObject saved = doc;
    QJsonObject panels = saved.value("panels").toObject();
    QJsonArray items;
    items.append(QJsonArray{QStringLiteral("F"), 0});
    items.append(QJsonArray{QStringLiteral("C"), 1});
    panels.insert(QStringLiteral("7"),
                  QJsonObject{{"Name", QStringLiteral("Copper Mesa")},
                              {"Interval", 5},
                              {"Units", QJsonObject{{"items", items}, {"index", 0}}}});
    saved.insert(QStringLiteral("panels"), panels);
    const QByteArray written = QJsonDocument(saved).toJson(QJsonDocument::Indented);
    if (written.size() > Max_settings_size) return 0;
    QJsonObject reread;
    if (!Read_settings_document(written, reread) || reread != saved) std::abort();
    return 0;
}
