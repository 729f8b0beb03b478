/*
 * Exercises the store's keyed collections: single option values that change kind when set, option
 * lists addressed from position 1, a keyed collection of shared option records, and user lists
 * keyed by their numeric id. Two helpers build a one-value record and list a collection's keys in
 * position order. With these, each test can check that a failing call leaves the order and
 * contents as they were. Failures are caught with errorOf and matched by their CollectionErrors
 * number.
 */
#include "store/CAllExeOpts.h"
#include "store/CUsers.h"
#include "store/CollectionErrors.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

using namespace ArchiveFiles;

namespace {

// Gives the record the same key it will be added under, so the record's own Key() agrees with the
// key used for lookups.
std::shared_ptr<CExeOpts> record(const char* key, qint32 value)
{
    auto r = std::make_shared<CExeOpts>();
    r->setKey(QLatin1String(key));
    r->AddLong(value);
    return r;
}

// Reads each key from the record itself through Key(). The result matches the collection's keys
// only when every record carries the key it was added under, as record() arranges.
QStringList keys(const CAllExeOpts& all)
{
    QStringList out;
    // Positions run from 1 to Count() inclusive, since position 0 is a subscript error in the
    // tests below.
    for (int i = 1; i <= all.Count(); ++i)
        out << all.ItemAt(i)->Key();
    return out;
}

TEST(ExeOpt, SettingAValueSetsItsKind)
{
    // A fresh item starts as a string, and each setter switches the kind to match the value it
    // just stored.
    CExeOpt item;
    EXPECT_EQ(item.Kind(), CExeOpt::kKindString);
    item.setlVal(-5);
    EXPECT_EQ(item.Kind(), CExeOpt::kKindLong);
    item.setsVal(QStringLiteral("x"));
    EXPECT_EQ(item.Kind(), CExeOpt::kKindString);
    EXPECT_EQ(item.sVal(), QStringLiteral("x"));
    item.setlVal(7);
    EXPECT_EQ(item.lVal(), 7);
}

TEST(ExeOpts, ItemsAreOneBasedInTheOrderAdded)
{
    CExeOpts opts;
    opts.AddString(QStringLiteral("a"));
    opts.AddLong(2);
    ASSERT_EQ(opts.Count(), 2);
    EXPECT_EQ(opts.Item(1).sVal(), QStringLiteral("a"));
    EXPECT_EQ(opts.Item(2).lVal(), 2);
    opts.Item(2).setlVal(9);
    EXPECT_EQ(opts.Item(2).lVal(), 9);
    // 0, one past Count() and a negative index all fall outside 1..2 and must each raise the
    // subscript error. The streamed value labels the failing index.
    for (qint16 bad : {0, 3, -1}) {
        const auto error = errorOf([&] { opts.Item(bad); });
        ASSERT_TRUE(error.has_value()) << bad;
        EXPECT_EQ(error->number(), CollectionErrors::kSubscript);
    }
}

TEST(AllExeOpts, KeysAreUniqueAndRecordsShared)
{
    CAllExeOpts all;
    // Keeping a handle to the added record shows that the collection holds that same object: the
    // value added afterwards raises the record's Count to 2.
    const auto two = record("2", 20);
    all.Add(QStringLiteral("2"), two);
    all.Add(QStringLiteral("10"), record("10", 100));
    two->AddLong(21);
    EXPECT_EQ(all.Item(QStringLiteral("2"))->Count(), 2);

    const struct {
        const char* name;
        std::function<void()> call;
        qint32 error;
    } failures[] = {
        {"a key already present", [&] { all.Add(QStringLiteral("2"), record("2", 0)); },
         CollectionErrors::kDuplicateKey},
        {"a missing key", [&] { all.Item(QStringLiteral("3")); }, CollectionErrors::kInvalidKey},
        {"a null record", [&] { all.Add(QStringLiteral("4"), nullptr); },
         CollectionErrors::kInvalidKey},
        {"a position past the end", [&] { all.ItemAt(3); }, CollectionErrors::kSubscript},
    };
    // After every failing call the keys must still read 2 then 10, so no failure may insert, drop
    // or reorder a record. A null record is rejected with the invalid-key number.
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        const auto error = errorOf(f.call);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), f.error);
        EXPECT_EQ(keys(all), (QStringList{"2", "10"}));
    }

    // Removing the absent key 3 is expected to pass quietly, unlike Item with that key. Re-adding
    // 2 after removing it places it last, so positions follow insertion order, not key order.
    all.Remove(QStringLiteral("3"));
    all.Remove(QStringLiteral("2"));
    all.Add(QStringLiteral("2"), record("2", 22));
    EXPECT_EQ(keys(all), (QStringList{"10", "2"}));
    EXPECT_EQ(all.Item(QStringLiteral("2"))->Item(1).lVal(), 22);
    // The record after the removed one moved up and is still found by its key.
    EXPECT_EQ(all.Item(QStringLiteral("10"))->Item(1).lVal(), 100);
    // Position 1 and key 10 must yield the same shared record once the positions have shifted.
    EXPECT_EQ(all.ItemAt(1), all.Item(QStringLiteral("10")));
}

TEST(Users, UsersAreKeyedByTheirIdAndReachedByKeyOrPosition)
{
    CUsers users;
    const auto ana =
        users.Add(7, QStringLiteral("ana"), QStringLiteral("Ana Ruiz"), QStringLiteral("pw"));
    // Empty full name and password are accepted when adding.
    users.Add(12, QStringLiteral("leo"), QString(), QString());
    EXPECT_EQ(users.Count(), 2);
    // Users are keyed by the decimal text of their id, so "7" finds the first user, while the
    // login name is an invalid key below.
    EXPECT_EQ(users.Item(QStringLiteral("7")), ana);
    EXPECT_EQ(users.Item(2)->Name(), QStringLiteral("leo"));
    EXPECT_EQ(ana->FullName(), QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(ana->Pwd(), QStringLiteral("pw"));

    const struct {
        std::function<void()> call;
        qint32 error;
    } failures[] = {
        {[&] { users.Add(7, QStringLiteral("again"), QString(), QString()); },
         CollectionErrors::kDuplicateKey},
        {[&] { users.Item(QStringLiteral("ana")); }, CollectionErrors::kInvalidKey},
        {[&] { users.Item(0); }, CollectionErrors::kSubscript},
    };
    for (const auto& f : failures) {
        const auto error = errorOf(f.call);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), f.error);
    }
    // None of the three failing calls may change the count.
    EXPECT_EQ(users.Count(), 2);
}

TEST(Users, CopyIsANewUserWithTheSameSixFields)
{
    CUser user;
    user.setID(3);
    user.setName(QStringLiteral("ana"));
    user.setFullName(QStringLiteral("Ana"));
    user.setPwd(QStringLiteral("x"));
    user.setGroupID(4);
    user.setGroupName(QStringLiteral("1A"));
    // Copy yields a separate object: it compares equal field by field, yet renaming it leaves the
    // original's name unchanged.
    const auto copy = user.Copy();
    EXPECT_EQ(*copy, user);
    copy->setName(QStringLiteral("leo"));
    EXPECT_EQ(user.Name(), QStringLiteral("ana"));
}

} // namespace
