#pragma once

#include "cwl/store/taskconnection.h"
#include "cwl/sync/caldav/syncengine.h"
#include "tests/support/testdatabase.h"

#include <QNetworkAccessManager>
#include <QStringList>

#include <memory>

// One task file with its own sync engine, syncing with account.
struct SyncSide {
    // On its own new task file, or on the task file at path.
    SyncSide(const caldav::Account& syncAccount, const QString& syncPassword, const QString& path = {});

    caldav::SyncResult sync(bool allowMassDelete = false);
    // "title|yyyy-MM-dd|STATUS" of every task, sorted.
    QStringList tasks();
    int add(const QString& title, const QString& status = store::StatusIncomplete);
    int idOf(const QString& title);

    TestDatabase file;
    store::TaskConnection db;
    QNetworkAccessManager network;
    caldav::SyncEngine engine;
    caldav::Account account;
    QString password;
};

// The text to compare a result with: "sent/received/conflicts" or the error.
QString counts(const caldav::SyncResult& result);
