#pragma once
// A cipher on a drive of its own: c:\in holds the files to read, c:\out receives decrypted
// files, and message boxes are scripted.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/binangsdl.h"
#include "support/scripted_prompter.h"
#include "support/temp_drives.h"

class CipherFixture : public ::testing::Test {
 protected:
  CipherFixture() {
    cipher.setTitleName(QStringLiteral("Quor"));
    drives.mkdir('c', QStringLiteral("in"));
    drives.mkdir('c', QStringLiteral("out"));
  }

  QByteArray hostBytes(const QString& relative) const {
    QFile file(drives.host('c', relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  QStringList entries(const QString& relative) const {
    return QDir(drives.host('c', relative))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // The .ang bytes of a file's content, as the encryption command makes them.
  QByteArray encrypt(const QByteArray& content, const QString& pass, const QString& name) {
    drives.write('c', QStringLiteral("in/source"), content);
    cipher.setPass(pass);
    cipher.setFilename(name);
    auto hex = cipher.OpenBin(QStringLiteral("c:\\in\\source"));
    EXPECT_TRUE(hex.has_value());
    return QByteArray::fromHex(cipher.PassAngs(std::move(hex).value_or(QByteArray())));
  }

  // Decrypts .ang bytes stored as c:\in\file.ang into c:\out, as the decryption command does.
  QString decrypt(const QByteArray& ang, const QString& pass) {
    drives.write('c', QStringLiteral("in/file.ang"), ang);
    cipher.setPass(pass);
    cipher.setDirectry(QStringLiteral("c:\\out"));
    auto hex = cipher.OpenBin(QStringLiteral("c:\\in\\file.ang"));
    EXPECT_TRUE(hex.has_value());
    return cipher.PassHukgs(std::move(hex).value_or(QByteArray()));
  }

  testing_support::TempDrives drives;
  testing_support::ScriptedPrompter prompter;
  quor::BinAngsDL cipher;
};
