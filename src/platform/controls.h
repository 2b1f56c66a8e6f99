#pragma once
// Control values and attributes by panel handle and control name (the
// widget's objectName). Texts cross here as the program's bytes
// (Windows-1252, shown as Latin-1). A name the panel does not have is ignored
// by setters and reads as empty or 0.
//
// Typed text that Latin-1 cannot hold (Greek, say) becomes UTF-8 bytes
// instead of question marks, and valid UTF-8 bytes show as what they spell,
// so such a text survives the round trip to the records and into addresses.
#include <QVariant>
#include <string>
#include <string_view>

class QWidget;

QWidget* Ctrl(int panel, const char* name);
bool Has_ctrl(int panel, const char* name);

QString From_bytes(std::string_view bytes);
std::string To_bytes(const QString& text);

// Values. Text controls take the text; numeric and switch controls the
// number; rings and lists select the item whose value equals the given one.
void SetCtrlVal(int panel, const char* name, const QVariant& value);
void SetCtrlVal(int panel, const char* name, std::string_view bytes);
void SetCtrlVal(int panel, const char* name, const char* bytes);
void SetCtrlVal(int panel, const char* name, double value);
void SetCtrlVal(int panel, const char* name, int value);
QVariant GetCtrlVal(int panel, const char* name);
std::string GetCtrlString(int panel, const char* name);
double GetCtrlNumber(int panel, const char* name);
int GetCtrlInt(int panel, const char* name);

// Attributes.
void Set_ctrl_visible(int panel, const char* name, bool visible);
bool Ctrl_visible(int panel, const char* name);
void Set_ctrl_dimmed(int panel, const char* name, bool dimmed);
bool Ctrl_dimmed(int panel, const char* name);
void Set_ctrl_text_color(int panel, const char* name, int rgb);  // 0xRRGGBB
void Set_ctrl_tooltip(int panel, const char* name, std::string_view bytes);

// Rings (QComboBox) and lists (QListWidget): items are a label and a value.
// `index` -1 appends.
void InsertListItem(int panel, const char* name, int index, std::string_view label,
                    const QVariant& value);
void DeleteListItem(int panel, const char* name, int index, int count);
void ClearListCtrl(int panel, const char* name);
int GetNumListItems(int panel, const char* name);
int GetCtrlIndex(int panel, const char* name);  // -1 when nothing is selected
void SetCtrlIndex(int panel, const char* name, int index);
QVariant GetValueFromIndex(int panel, const char* name, int index);
std::string GetLabelFromIndex(int panel, const char* name, int index);

// Text boxes (QPlainTextEdit).
void ResetTextBox(int panel, const char* name, std::string_view bytes);
