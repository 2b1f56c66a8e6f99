#pragma once
// The settings file's text ("setup.bin"): a JSON document
//   {"panels": {"<index>": {"<control>": value, ...}, ...}}
// whose values are texts, numbers, or a list's
//   {"items": [[label, value], ...], "index": n}
// ("panels" may be missing). Reading it takes bytes only, so that the
// program's files and anything else that reads them see the same rules.
#include <QByteArray>
#include <QJsonObject>

// A settings file larger than this is not one the program wrote.
constexpr qint64 Max_settings_size = 1 << 20;

// True, and `out` the document, when `bytes` are a settings document of at
// most Max_settings_size bytes; false, and `out` untouched, for anything else
// (not JSON, not an object, a panel or a value of another shape, too large).
bool Read_settings_document(const QByteArray& bytes, QJsonObject& out);
