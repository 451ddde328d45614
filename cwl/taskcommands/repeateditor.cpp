#include "cwl/taskcommands/repeateditor.h"

#include "cwl/repeat/simplerule.h"
#include "platform/core/clock.h"
#include "platform/core/language.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace taskcommands {

namespace {

// Translated where they are shown.
const char* const ShortDays[] = {
    //: A weekday's check box in a weekly repeat: "on [Mon] [Tue] ...".
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Mon"), QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Tue"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Wed"), QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Thu"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Fri"), QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Sat"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Sun"),
};
const char* const LongDays[] = {
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Monday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Tuesday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Wednesday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Thursday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Friday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Saturday"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "Sunday"),
};
// The unit after the interval box: "every [2] week(s)".
const char* const Units[] = {
    "",
    //: After the interval box: "every [2] day(s)".
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "day(s)"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "week(s)"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "month(s)"),
    QT_TRANSLATE_NOOP("taskcommands::RepeatEditor", "year(s)"),
};

QHBoxLayout* row(QWidget* owner)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

RepeatEditor::RepeatEditor(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* first = new QHBoxLayout;
    auto* label = new QLabel(tr("&Repeat:"), this);
    cboRepeat = new QComboBox(this);
    cboRepeat->setObjectName(QStringLiteral("cboRepeat"));
    // The choices are told apart by their place in the list, never by their text.
    //: How often a task repeats: not at all.
    cboRepeat->addItems({tr("Never", "repeat choice"), tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly"),
                         //: Monday to Friday.
                         tr("Every weekday")});
    label->setBuddy(cboRepeat);
    first->addWidget(label);
    first->addWidget(cboRepeat);
    m_every = new QWidget(this);
    auto* every = row(m_every);
    //: Before the interval box: "every [2] week(s)".
    every->addWidget(new QLabel(tr("every"), m_every));
    spnInterval = new QSpinBox(m_every);
    spnInterval->setObjectName(QStringLiteral("spnInterval"));
    spnInterval->setRange(1, 999);
    //: Screen readers' name of the interval box ("every [2] weeks").
    spnInterval->setAccessibleName(tr("Every"));
    every->addWidget(spnInterval);
    m_unit = new QLabel(m_every);
    every->addWidget(m_unit);
    first->addWidget(m_every);
    first->addStretch();
    layout->addLayout(first);

    lblCustom = new QLabel(this);
    lblCustom->setObjectName(QStringLiteral("lblCustom"));
    lblCustom->setWordWrap(true);
    lblCustom->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblCustom);

    m_weekdays = new QWidget(this);
    auto* days = row(m_weekdays);
    //: Before the weekday check boxes: "on [Mon] [Tue] ...".
    days->addWidget(new QLabel(tr("on", "before weekdays"), m_weekdays));
    for (int day = 0; day < 7; ++day) {
        chkDay[day] = new QCheckBox(tr(ShortDays[day]), m_weekdays);
        chkDay[day]->setAccessibleName(tr(LongDays[day]));
        days->addWidget(chkDay[day]);
    }
    days->addStretch();
    layout->addWidget(m_weekdays);

    m_months = new QWidget(this);
    auto* months = new QGridLayout(m_months);
    months->setContentsMargins(0, 0, 0, 0);
    //: A monthly task repeats on the same day of the month as its due day.
    optMonthDueDay = new QRadioButton(tr("on the due day's date"), m_months);
    //: Followed by a day-of-the-month box: "on day [15]".
    optMonthDay = new QRadioButton(tr("on day"), m_months);
    spnMonthDay = new QSpinBox(m_months);
    spnMonthDay->setRange(1, 31);
    spnMonthDay->setAccessibleName(tr("Day of the month"));
    //: Followed by two lists: "on the [second] [Tuesday]" of each month.
    optMonthNth = new QRadioButton(tr("on the"), m_months);
    cboNth = new QComboBox(m_months);
    //: Which weekday of the month: "on the [first] [Monday]".
    cboNth->addItems({tr("first"), tr("second"), tr("third"), tr("fourth"), tr("last")});
    cboNth->setAccessibleName(tr("Which week"));
    cboNthWeekday = new QComboBox(m_months);
    for (const char* day : LongDays)
        cboNthWeekday->addItem(tr(day));
    cboNthWeekday->setAccessibleName(tr("Weekday"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : {optMonthDueDay, optMonthDay, optMonthNth})
        group->addButton(option);
    optMonthDueDay->setChecked(true);
    months->addWidget(optMonthDueDay, 0, 0, 1, 3);
    months->addWidget(optMonthDay, 1, 0);
    months->addWidget(spnMonthDay, 1, 1);
    months->addWidget(optMonthNth, 2, 0);
    months->addWidget(cboNth, 2, 1);
    months->addWidget(cboNthWeekday, 2, 2);
    months->setColumnStretch(3, 1);
    layout->addWidget(m_months);

    m_ends = new QWidget(this);
    auto* ends = new QGridLayout(m_ends);
    ends->setContentsMargins(0, 0, 0, 0);
    auto* endsLabel = new QLabel(tr("&Ends:"), m_ends);
    cboEnds = new QComboBox(m_ends);
    cboEnds->setObjectName(QStringLiteral("cboEnds"));
    //: "Ends: [never]", "Ends: [after] [3 times]", "Ends: [on] [a day]".
    cboEnds->addItems({tr("never", "ends"), tr("after", "ends after N times"), tr("on", "ends on a day")});
    endsLabel->setBuddy(cboEnds);
    spnCount = new QSpinBox(m_ends);
    spnCount->setRange(1, 9999);
    //: After the number in "Ends: after [3 times]"; keep the leading space where the language puts one.
    spnCount->setSuffix(tr(" times"));
    //: Screen readers' name of the box with how many times the task repeats.
    spnCount->setAccessibleName(tr("Times"));
    dtpUntil = new QDateEdit(m_ends);
    dtpUntil->setDisplayFormat(platform::language::pickerFormat());
    dtpUntil->setCalendarPopup(true);
    //: Screen readers' name of the box with the day the repeating ends.
    dtpUntil->setAccessibleName(tr("Last day"));
    dtpUntil->setDate(platform::Clock::today().addMonths(1));
    //: The next time is counted from the due day, or from when the task is done.
    auto* fromLabel = new QLabel(tr("&Counted from:"), m_ends);
    cboFrom = new QComboBox(m_ends);
    cboFrom->setObjectName(QStringLiteral("cboFrom"));
    cboFrom->addItems({tr("the due day"), tr("when it is done")});
    fromLabel->setBuddy(cboFrom);
    ends->addWidget(endsLabel, 0, 0);
    ends->addWidget(cboEnds, 0, 1);
    ends->addWidget(spnCount, 0, 2);
    ends->addWidget(dtpUntil, 0, 3);
    ends->addWidget(fromLabel, 1, 0);
    ends->addWidget(cboFrom, 1, 1, 1, 3);
    ends->setColumnStretch(4, 1);
    layout->addWidget(m_ends);

    connect(cboRepeat, &QComboBox::currentIndexChanged, this, [this](int choice) {
        // Choosing anything else drops a rule shown as its own text.
        if (choice != Custom && m_custom && cboRepeat->count() > Custom) {
            m_custom.reset();
            cboRepeat->removeItem(Custom);
        }
        showParts();
    });
    connect(cboEnds, &QComboBox::currentIndexChanged, this, [this]() { showParts(); });
    showParts();
}

void RepeatEditor::showParts()
{
    const int choice = cboRepeat->currentIndex();
    const bool simple = choice != Never && choice != Custom;
    m_every->setVisible(simple && choice != Weekdays);
    if (choice >= Days && choice <= Years)
        m_unit->setText(tr(Units[choice]));
    m_weekdays->setVisible(choice == Weeks);
    m_months->setVisible(choice == Months);
    m_ends->setVisible(simple);
    spnCount->setVisible(cboEnds->currentIndex() == 1);
    dtpUntil->setVisible(cboEnds->currentIndex() == 2);
    lblCustom->setVisible(choice == Custom);
}

void RepeatEditor::setRule(const std::optional<store::RepeatRule>& rule)
{
    if (cboRepeat->count() > Custom)
        cboRepeat->removeItem(Custom);
    m_custom.reset();
    const std::optional<repeat::SimpleRule> simple = rule ? repeat::simpleTerms(rule->rrule) : std::nullopt;
    // The editor has no "last day of the month"; such a rule shows as its own text.
    const bool lastDay = simple && simple->monthBy == repeat::SimpleRule::MonthBy::DayOfMonth && simple->monthDay < 0;
    if (rule && (!simple || lastDay)) {
        m_custom = rule;
        //: Repeat choice for a rule this editor cannot show (made by another program); its words are shown below.
        cboRepeat->addItem(tr("As set elsewhere"));
        lblCustom->setText(repeat::describe(rule->rrule, rule->fromDone));
        cboRepeat->setCurrentIndex(Custom);
        showParts();
        return;
    }
    if (!simple) {
        cboRepeat->setCurrentIndex(Never);
        showParts();
        return;
    }
    using Unit = repeat::SimpleRule::Unit;
    const int choice = simple->unit == Unit::Days     ? Days
                       : simple->unit == Unit::Weeks  ? Weeks
                       : simple->unit == Unit::Months ? Months
                       : simple->unit == Unit::Years  ? Years
                                                      : Weekdays;
    spnInterval->setValue(simple->interval);
    for (int day = 0; day < 7; ++day)
        chkDay[day]->setChecked(simple->weekdays.contains(day + 1));
    using MonthBy = repeat::SimpleRule::MonthBy;
    optMonthDueDay->setChecked(simple->monthBy == MonthBy::DueDay);
    optMonthDay->setChecked(simple->monthBy == MonthBy::DayOfMonth && simple->monthDay > 0);
    optMonthNth->setChecked(simple->monthBy == MonthBy::NthWeekday);
    if (simple->monthBy == MonthBy::DayOfMonth && simple->monthDay > 0)
        spnMonthDay->setValue(simple->monthDay);
    if (simple->monthBy == MonthBy::NthWeekday) {
        cboNth->setCurrentIndex(simple->nth == -1 ? 4 : simple->nth - 1);
        cboNthWeekday->setCurrentIndex(simple->nthWeekday - 1);
    }
    using End = repeat::SimpleRule::End;
    cboEnds->setCurrentIndex(simple->end == End::Never ? 0 : simple->end == End::After ? 1 : 2);
    spnCount->setValue(simple->count);
    if (simple->until.isValid())
        dtpUntil->setDate(simple->until);
    cboFrom->setCurrentIndex(rule->fromDone ? 1 : 0);
    cboRepeat->setCurrentIndex(choice);
    showParts();
}

std::optional<store::RepeatRule> RepeatEditor::rule() const
{
    const int choice = cboRepeat->currentIndex();
    if (choice == Custom)
        return m_custom;
    if (choice == Never)
        return std::nullopt;
    repeat::SimpleRule simple;
    using Unit = repeat::SimpleRule::Unit;
    simple.unit = choice == Days     ? Unit::Days
                  : choice == Weeks  ? Unit::Weeks
                  : choice == Months ? Unit::Months
                  : choice == Years  ? Unit::Years
                                     : Unit::Weekdays;
    simple.interval = spnInterval->value();
    for (int day = 0; day < 7; ++day) {
        if (chkDay[day]->isChecked())
            simple.weekdays.append(day + 1);
    }
    using MonthBy = repeat::SimpleRule::MonthBy;
    if (optMonthDay->isChecked()) {
        simple.monthBy = MonthBy::DayOfMonth;
        simple.monthDay = spnMonthDay->value();
    } else if (optMonthNth->isChecked()) {
        simple.monthBy = MonthBy::NthWeekday;
        simple.nth = cboNth->currentIndex() == 4 ? -1 : cboNth->currentIndex() + 1;
        simple.nthWeekday = cboNthWeekday->currentIndex() + 1;
    }
    using End = repeat::SimpleRule::End;
    simple.end = cboEnds->currentIndex() == 0 ? End::Never : cboEnds->currentIndex() == 1 ? End::After : End::On;
    simple.count = spnCount->value();
    simple.until = dtpUntil->date();
    return store::RepeatRule{repeat::ruleOf(simple), cboFrom->currentIndex() == 1};
}

} // namespace taskcommands
