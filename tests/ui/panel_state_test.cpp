/*
 * Saves a panel's control values to a settings file and recalls them into newly built panels, so a
 * value that comes back must have come from the file. The panels come from one helper, whose
 * object names are the keys the values are stored under. One file holds several numbered states,
 * and the index given to a save or recall picks among them. The cases run from a plain round trip,
 * through absent, damaged and unfamiliar contents, to saves that cannot be written and how often
 * those are reported.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/controls.h"
#include "platform/panel_state.h"
#include "platform/panels.h"

namespace {

// A panel with one control of each kind that holds a setting, plus a label.
int Make_panel() {
    const int panel = NewPanel(0, QStringLiteral("test"));
    // The controls become children of this widget and are deleted with it, so the handle is the
    // one thing a test has to release.
    QWidget* w = Panel_widget(panel);
    (new QLineEdit(w))->setObjectName("city");
    auto* number = new QDoubleSpinBox(w);
    number->setObjectName("lat");
    // A fresh QDoubleSpinBox runs from 0 to 99.99 with two decimals. It would round 47.5698 to
    // 47.57 and clamp a negative latitude to 0, so both range and decimals must be set before any
    // value is.
    number->setRange(-90, 90);
    number->setDecimals(4);
    auto* check = new QCheckBox(w);
    check->setObjectName("lock");
    check->setCheckable(true);
    (new QComboBox(w))->setObjectName("ring");
    (new QListWidget(w))->setObjectName("favourites");
    (new QLabel(w))->setObjectName("readout");
    return panel;
}

class Panel_state : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which
    // goes when the fixture is destroyed.
    QTemporaryDir dir;
    QString file() const { return dir.filePath("setup.bin"); }
};

}  // namespace

TEST_F(Panel_state, RoundTripKeepsValuesListsAndOtherIndices) {
    const int a = Make_panel();
    // The byte above 0x7f makes the round trip cover text outside ASCII; the same literal is
    // compared after the recall.
    SetCtrlVal(a, "city", "Fl\xb8" "ssen");
    SetCtrlVal(a, "lat", 47.5698);
    SetCtrlVal(a, "lock", 1);
    // Inserting at -1 appends. The values 0 and 2 differ from the positions 0 and 1, so setting
    // the ring to 2 must select by value: "km/h", at index 1.
    InsertListItem(a, "ring", -1, "mph", 0);
    InsertListItem(a, "ring", -1, "km/h", 2);
    SetCtrlVal(a, "ring", 2);
    InsertListItem(a, "favourites", -1, "Home", QString("home"));
    InsertListItem(a, "favourites", -1, "Ridge Park 0.8 mi", QString("KAZPHOEN12"));
    SetCtrlIndex(a, "favourites", 1);
    SetCtrlVal(a, "readout", "not a setting");
    ASSERT_EQ(SavePanelState(a, file(), 6), 0);

    // A second save to the same file under index 1 must leave state 6 as it was; the recall into b
    // below would otherwise find nothing or "Elsewhere".
    const int other = Make_panel();
    SetCtrlVal(other, "city", "Elsewhere");
    ASSERT_EQ(SavePanelState(other, file(), 1), 0);

    // This panel's lists start empty, so their items, labels and values have to be restored along
    // with the selection.
    const int b = Make_panel();
    ASSERT_EQ(RecallPanelState(b, file(), 6), 0);
    EXPECT_EQ(GetCtrlString(b, "city"), "Fl\xb8" "ssen");
    EXPECT_DOUBLE_EQ(GetCtrlNumber(b, "lat"), 47.5698);
    EXPECT_EQ(GetCtrlInt(b, "lock"), 1);
    EXPECT_EQ(GetNumListItems(b, "ring"), 2);
    EXPECT_EQ(GetCtrlInt(b, "ring"), 2);
    EXPECT_EQ(GetLabelFromIndex(b, "ring", 1), "km/h");
    ASSERT_EQ(GetNumListItems(b, "favourites"), 2);
    EXPECT_EQ(GetLabelFromIndex(b, "favourites", 1), "Ridge Park 0.8 mi");
    EXPECT_EQ(GetValueFromIndex(b, "favourites", 1).toString(), "KAZPHOEN12");
    EXPECT_EQ(GetCtrlIndex(b, "favourites"), 1);
    EXPECT_EQ(GetCtrlString(b, "readout"), "") << "labels are not settings";

    const int c = Make_panel();
    ASSERT_EQ(RecallPanelState(c, file(), 1), 0);
    EXPECT_EQ(GetCtrlString(c, "city"), "Elsewhere");
    for (int p : {a, other, b, c}) DiscardPanel(p);
}

TEST_F(Panel_state, NoFileOrNoIndexGivesNoSavedState) {
    const int p = Make_panel();
    EXPECT_EQ(RecallPanelState(p, file(), 1), No_saved_state);
    // Now the file exists but holds state 2 only, which must look the same to the caller as having
    // no file.
    SavePanelState(p, file(), 2);
    EXPECT_EQ(RecallPanelState(p, file(), 1), No_saved_state);
    // State 2 is present here, so the -1 can only be about the handle, and it stays distinct from
    // No_saved_state.
    EXPECT_EQ(RecallPanelState(12345, file(), 2), -1) << "panel not loaded";
    DiscardPanel(p);
}

TEST_F(Panel_state, DamagedFileIsMovedAsideNotOverwritten) {
    // Well-formed JSON with the right kind of value for its control: 1 << 20 is 1,048,576
    // characters, so size alone must get it turned away.
    const QByteArray huge = "{\"panels\": {\"1\": {\"city\": \"" + QByteArray(1 << 20, 'x') + "\"}}}";
    // The length 10 is spelled out because the literal begins with a NUL byte, which would
    // otherwise end it at once. The null under state 4 shows that the whole file is checked, since
    // only state 1 is recalled.
    for (const QByteArray& damage :
         {QByteArray("{\"panels\": {\"1\": {\"city\": "), QByteArray("\x00\xff garbage", 10),
          QByteArray("[1, 2, 3]"), QByteArray("{\"panels\": 7}"),
          // Values that no control writes, wherever they stand.
          QByteArray(R"({"panels": {"1": {"city": ["x"]}}})"),
          QByteArray(R"({"panels": {"4": {"other": null}}})"),
          QByteArray(R"({"panels": {"1": {"ring": {"items": [["mph"]], "index": 0}}}})"),
          QByteArray(R"({"panels": {"1": "Mesa"}})"),
          // Values of another kind than their control's.
          QByteArray(R"({"panels": {"1": {"city": 85377}}})"),
          QByteArray(R"({"panels": {"1": {"lat": "47.5"}}})"),
          QByteArray(R"({"panels": {"1": {"ring": 2}}})"),
          QByteArray(R"({"panels": {"1": {"lock": {"items": [], "index": 0}}}})"),
          // Larger than any settings the program writes.
          huge}) {
        // A folder for each case keeps one case's ".damaged" file from being taken for the next
        // one's.
        QTemporaryDir d;
        const QString f = d.filePath("setup.bin");
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damage);
        // Closing flushes the bytes to disk before the recall reads them.
        out.close();

        const int p = Make_panel();
        EXPECT_EQ(RecallPanelState(p, f, 1), No_saved_state);
        QFile aside(f + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << damage.left(80).toStdString();
        EXPECT_EQ(aside.readAll(), damage);
        aside.close();

        // With the damaged file out of the way, saving must work again, and a second panel proves
        // that the new file is readable.
        SetCtrlVal(p, "city", "Mesa");
        EXPECT_EQ(SavePanelState(p, f, 1), 0);
        const int q = Make_panel();
        EXPECT_EQ(RecallPanelState(q, f, 1), 0);
        EXPECT_EQ(GetCtrlString(q, "city"), "Mesa");
        DiscardPanel(p);
        DiscardPanel(q);
    }
}

// The counterpart of the damaged cases: a name with no matching control, a state for some other
// panel and a null item value are all acceptable and must not get the file moved aside.
TEST_F(Panel_state, KindsThatFitTheirControlsAreRead) {
    QFile out(file());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"({"panels": {"1": {"city": "Mesa", "lat": 33.4, "lock": 1, "unknown": "kept",
                                  "ring": {"items": [["mph", 0], ["km/h", null]], "index": 1}},
                             "4": {"other": 7}}})");
    out.close();
    const int p = Make_panel();
    ASSERT_EQ(RecallPanelState(p, file(), 1), 0);
    EXPECT_EQ(GetCtrlString(p, "city"), "Mesa");
    EXPECT_EQ(GetCtrlIndex(p, "ring"), 1) << "the selected item, whose value is null";
    EXPECT_FALSE(QFile::exists(file() + ".damaged"));
    DiscardPanel(p);
}

TEST_F(Panel_state, FailedSavesAreSaidOnceUntilASaveSucceeds) {
    struct Case {
        const char* name;
        void (*block)(const QString& dir);  // makes <dir>/setup.bin unwritable
        QString (*path)(const QString& dir);
    };
    // Neither obstacle relies on file permissions, which would not stop a test run as root. A
    // directory named setup.bin cannot be opened for writing, and a plain file named "folder"
    // leaves folder/setup.bin no directory to be in.
    const Case cases[] = {
        {"a folder in its place", [](const QString& d) { QDir(d).mkpath("setup.bin"); },
         [](const QString& d) { return QDir(d).filePath("setup.bin"); }},
        {"a file in its folder's place",
         [](const QString& d) {
             QFile f(QDir(d).filePath("folder"));
             f.open(QIODevice::WriteOnly);
         },
         [](const QString& d) { return QDir(d).filePath("folder/setup.bin"); }},
    };
    QStringList reported;
    // The reporter refers to the local list, so it must be removed even when an ASSERT returns
    // early. Being declared after the list, this object is destroyed before it.
    struct Uninstall {
        ~Uninstall() { Set_save_failure_reporter(nullptr); }
    } uninstall;
    for (const Case& c : cases) {
        QTemporaryDir d;
        c.block(d.path());
        const QString f = c.path(d.path());
        reported.clear();
        // The first case ends on a failed save, yet the second still expects its own first failure
        // to be reported.
        Set_save_failure_reporter([&](const QString& message) { reported << message; });
        const int p = Make_panel();

        // Both failing saves fall within one capture, so comparing it with a single line also
        // shows that the second wrote nothing. They use different indices, so the silence is not
        // counted per state.
        testing::internal::CaptureStderr();
        EXPECT_EQ(SavePanelState(p, f, 1), -2) << c.name;
        EXPECT_EQ(SavePanelState(p, f, 6), -2) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(reported.size(), 1) << c.name;
        EXPECT_TRUE(reported[0].startsWith("Settings cannot be saved to " + f + ": "))
            << reported[0].toStdString();
        EXPECT_EQ(err, "nimbrel: " + reported[0].toStdString() + "\n") << c.name;

        // Once a save succeeds, the next failure is news again.
        EXPECT_EQ(SavePanelState(p, file(), 1), 0);
        // This capture only keeps the expected message out of the test output; its text is
        // dropped.
        testing::internal::CaptureStderr();
        EXPECT_EQ(SavePanelState(p, f, 1), -2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(reported.size(), 2) << c.name;
        DiscardPanel(p);
    }
}
