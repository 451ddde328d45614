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

const char* const ShortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const LongDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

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
    auto* label = new QLabel(QStringLiteral("&Repeat:"), this);
    cboRepeat = new QComboBox(this);
    cboRepeat->setObjectName(QStringLiteral("cboRepeat"));
    cboRepeat->addItems({QStringLiteral("Never"), QStringLiteral("Daily"), QStringLiteral("Weekly"),
                         QStringLiteral("Monthly"), QStringLiteral("Yearly"), QStringLiteral("Every weekday")});
    label->setBuddy(cboRepeat);
    first->addWidget(label);
    first->addWidget(cboRepeat);
    m_every = new QWidget(this);
    auto* every = row(m_every);
    every->addWidget(new QLabel(QStringLiteral("every"), m_every));
    spnInterval = new QSpinBox(m_every);
    spnInterval->setObjectName(QStringLiteral("spnInterval"));
    spnInterval->setRange(1, 999);
    spnInterval->setAccessibleName(QStringLiteral("Every"));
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
    days->addWidget(new QLabel(QStringLiteral("on"), m_weekdays));
    for (int day = 0; day < 7; ++day) {
        chkDay[day] = new QCheckBox(QString::fromLatin1(ShortDays[day]), m_weekdays);
        chkDay[day]->setAccessibleName(QString::fromLatin1(LongDays[day]));
        days->addWidget(chkDay[day]);
    }
    days->addStretch();
    layout->addWidget(m_weekdays);

    m_months = new QWidget(this);
    auto* months = new QGridLayout(m_months);
    months->setContentsMargins(0, 0, 0, 0);
    optMonthDueDay = new QRadioButton(QStringLiteral("on the due day's date"), m_months);
    optMonthDay = new QRadioButton(QStringLiteral("on day"), m_months);
    spnMonthDay = new QSpinBox(m_months);
    spnMonthDay->setRange(1, 31);
    spnMonthDay->setAccessibleName(QStringLiteral("Day of the month"));
    optMonthNth = new QRadioButton(QStringLiteral("on the"), m_months);
    cboNth = new QComboBox(m_months);
    cboNth->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"),
                      QStringLiteral("fourth"), QStringLiteral("last")});
    cboNth->setAccessibleName(QStringLiteral("Which week"));
    cboNthWeekday = new QComboBox(m_months);
    for (const char* day : LongDays)
        cboNthWeekday->addItem(QString::fromLatin1(day));
    cboNthWeekday->setAccessibleName(QStringLiteral("Weekday"));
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
    auto* endsLabel = new QLabel(QStringLiteral("&Ends:"), m_ends);
    cboEnds = new QComboBox(m_ends);
    cboEnds->setObjectName(QStringLiteral("cboEnds"));
    cboEnds->addItems({QStringLiteral("never"), QStringLiteral("after"), QStringLiteral("on")});
    endsLabel->setBuddy(cboEnds);
    spnCount = new QSpinBox(m_ends);
    spnCount->setRange(1, 9999);
    spnCount->setSuffix(QStringLiteral(" times"));
    spnCount->setAccessibleName(QStringLiteral("Times"));
    dtpUntil = new QDateEdit(m_ends);
    dtpUntil->setDisplayFormat(platform::language::pickerFormat());
    dtpUntil->setCalendarPopup(true);
    dtpUntil->setAccessibleName(QStringLiteral("Last day"));
    dtpUntil->setDate(platform::Clock::today().addMonths(1));
    auto* fromLabel = new QLabel(QStringLiteral("&Counted from:"), m_ends);
    cboFrom = new QComboBox(m_ends);
    cboFrom->setObjectName(QStringLiteral("cboFrom"));
    cboFrom->addItems({QStringLiteral("the due day"), QStringLiteral("when it is done")});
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
    static const char* const units[] = {"", "day(s)", "week(s)", "month(s)", "year(s)"};
    if (choice >= Days && choice <= Years)
        m_unit->setText(QString::fromLatin1(units[choice]));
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
        cboRepeat->addItem(QStringLiteral("As set elsewhere"));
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
