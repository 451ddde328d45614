#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace help {

// One page of the built-in user guide: its title in the topic list, its upper-case key, and its paragraphs, all
// in English, the source language; HelpTopicTitle and HelpTopicText give them in the user's language.
struct HelpTopic {
    QString title;
    QString key;
    QStringList paragraphs;
};

// The topics of the help window, in list order: the seven first topics, then one for each newer feature.
const QList<HelpTopic>& HelpTopics();

// A topic's title as the topic list shows it.
QString HelpTopicTitle(const HelpTopic& topic);

// A topic's text as the help window shows it: paragraphs separated by an empty line (two CR/LF pairs),
// with no line break before the first or after the last.
QString HelpTopicText(const HelpTopic& topic);

// The text of the first topic whose title, as shown and upper-cased, equals the upper-cased choice, or the empty
// text when none does.
QString HelpTextFor(const QString& choice);

} // namespace help
