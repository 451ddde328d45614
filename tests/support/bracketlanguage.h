#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QTranslator>

#include <utility>

// A language for tests, installed while it lives: every text of the named translation contexts comes out in
// brackets ("[Date]"), as any real translation would change it; other contexts stay English.
class BracketLanguage : public QTranslator {
public:
    explicit BracketLanguage(QList<QByteArray> contexts) : m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~BracketLanguage() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (!m_contexts.contains(QByteArray(context)))
            return {};
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }

private:
    QList<QByteArray> m_contexts;
};
