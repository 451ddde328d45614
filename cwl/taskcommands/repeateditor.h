#pragma once

#include "cwl/store/task.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace taskcommands {

// The choice of how a task repeats, in the repeat dialog and the new-task dialog: never; every N days, weeks (on
// chosen weekdays), months (on a day, or on the Nth weekday) or years; every weekday; ending never, after N times or
// on a day; counted from the due day or from when it is done. A rule with no such simple form (one from a calendar
// file or a server) shows as its own text and stays as it is until another choice is made.
class RepeatEditor : public QWidget {
    Q_OBJECT

public:
    explicit RepeatEditor(QWidget* parent = nullptr);

    void setRule(const std::optional<store::RepeatRule>& rule);
    // The rule chosen; none for "Never".
    std::optional<store::RepeatRule> rule() const;

    // The choices of cboRepeat, in order.
    enum Choice { Never, Days, Weeks, Months, Years, Weekdays, Custom };

    QComboBox* cboRepeat = nullptr;
    QSpinBox* spnInterval = nullptr;
    QCheckBox* chkDay[7] = {}; // Monday first
    QRadioButton* optMonthDueDay = nullptr;
    QRadioButton* optMonthDay = nullptr;
    QSpinBox* spnMonthDay = nullptr;
    QRadioButton* optMonthNth = nullptr;
    QComboBox* cboNth = nullptr;
    QComboBox* cboNthWeekday = nullptr;
    QComboBox* cboEnds = nullptr; // never, after, on
    QSpinBox* spnCount = nullptr;
    QDateEdit* dtpUntil = nullptr;
    QComboBox* cboFrom = nullptr; // the due day, when done
    QLabel* lblCustom = nullptr;

private:
    void showParts();

    QWidget* m_every = nullptr;
    QWidget* m_weekdays = nullptr;
    QWidget* m_months = nullptr;
    QWidget* m_ends = nullptr;
    QLabel* m_unit = nullptr;
    std::optional<store::RepeatRule> m_custom;
};

} // namespace taskcommands
