#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "app/ui/controls.h"
#include "app/ui/panel_state.h"
#include "app/ui/panels.h"

namespace {

// A panel with one control of each kind that holds a setting, plus a label.
int Make_panel() {
    const int panel = NewPanel(0, QStringLiteral("test"));
    QWidget* w = Panel_widget(panel);
    (new QLineEdit(w))->setObjectName("city");
    auto* number = new QDoubleSpinBox(w);
    number->setObjectName("lat");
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
    QTemporaryDir dir;
    QString file() const { return dir.filePath("setup.bin"); }
};

}  // namespace

TEST_F(Panel_state, RoundTripKeepsValuesListsAndOtherIndices) {
    const int a = Make_panel();
    SetCtrlVal(a, "city", "Fl\xb8" "ssen");
    SetCtrlVal(a, "lat", 47.5698);
    SetCtrlVal(a, "lock", 1);
    InsertListItem(a, "ring", -1, "mph", 0);
    InsertListItem(a, "ring", -1, "km/h", 2);
    SetCtrlVal(a, "ring", 2);
    InsertListItem(a, "favourites", -1, "Home", QString("home"));
    InsertListItem(a, "favourites", -1, "Ridge Park 0.8 mi", QString("KAZPHOEN12"));
    SetCtrlIndex(a, "favourites", 1);
    SetCtrlVal(a, "readout", "not a setting");
    ASSERT_EQ(SavePanelState(a, file(), 6), 0);

    const int other = Make_panel();
    SetCtrlVal(other, "city", "Elsewhere");
    ASSERT_EQ(SavePanelState(other, file(), 1), 0);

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
    SavePanelState(p, file(), 2);
    EXPECT_EQ(RecallPanelState(p, file(), 1), No_saved_state);
    EXPECT_EQ(RecallPanelState(12345, file(), 2), -1) << "panel not loaded";
    DiscardPanel(p);
}

TEST_F(Panel_state, DamagedFileIsMovedAsideNotOverwritten) {
    for (const QByteArray& damage :
         {QByteArray("{\"panels\": {\"1\": {\"city\": "), QByteArray("\x00\xff garbage", 10),
          QByteArray("[1, 2, 3]"), QByteArray("{\"panels\": 7}")}) {
        QTemporaryDir d;
        const QString f = d.filePath("setup.bin");
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(damage);
        out.close();

        const int p = Make_panel();
        EXPECT_EQ(RecallPanelState(p, f, 1), No_saved_state);
        QFile aside(f + ".damaged");
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << damage.toStdString();
        EXPECT_EQ(aside.readAll(), damage);
        aside.close();

        SetCtrlVal(p, "city", "Mesa");
        EXPECT_EQ(SavePanelState(p, f, 1), 0);
        const int q = Make_panel();
        EXPECT_EQ(RecallPanelState(q, f, 1), 0);
        EXPECT_EQ(GetCtrlString(q, "city"), "Mesa");
        DiscardPanel(p);
        DiscardPanel(q);
    }
}
