#include "history/ui/history_store.h"
#include "history/ui/recorded_readings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "base/data_dirs.h"
#include "base/program_clock.h"
#include "feed/records.h"
#include "store/favourite_feed.h"

namespace {

// 1: the observations; 2: each station's hours summed up beside them.
constexpr int Schema_version = 2;
constexpr std::int64_t Hour_seconds = 3600;
constexpr std::int64_t Day_seconds = 24 * Hour_seconds;

// SQLite's primary result codes that decide what happens to the file.
constexpr int Sqlite_busy = 5, Sqlite_locked = 6, Sqlite_corrupt = 11, Sqlite_full = 13,
              Sqlite_notadb = 26;

// `pattern` filled in with each reading's column name (as %1), one after
// another.
QString Per_column(const char* pattern) {
    QString list;
    for (const History_column& c : History_columns) list += QString::fromLatin1(pattern).arg(QLatin1String(c.name));
    return list;
}

QString Column_list() { return Per_column(", %1"); }

QString Create_table() {
    return QStringLiteral("CREATE TABLE observations (station TEXT NOT NULL, obs_time INTEGER NOT NULL") +
           Per_column(", %1 REAL") + QStringLiteral(", PRIMARY KEY (station, obs_time)) WITHOUT ROWID");
}

// The hours table: per station and hour (its first second), how many
// observations it holds and per reading their least, greatest and sum and
// how many there are. The long spans are drawn from it, so that a year is
// read as 8,760 hours instead of 105,000 rows.
QString Create_hours_table() {
    return QStringLiteral("CREATE TABLE hours (station TEXT NOT NULL, hour INTEGER NOT NULL,"
                          " observations INTEGER NOT NULL") +
           Per_column(", %1_min REAL, %1_max REAL, %1_sum REAL, %1_count INTEGER NOT NULL") +
           QStringLiteral(", PRIMARY KEY (station, hour)) WITHOUT ROWID");
}

QString Hours_columns() { return Per_column(", %1_min, %1_max, %1_sum, %1_count"); }

// Keeps the hours table up to date in the same statement as each row kept:
// a row ignored as kept already fires nothing. MIN and MAX of SQLite give
// NULL when either side is NULL, hence the COALESCE.
QString Create_hours_trigger() {
    return QStringLiteral("CREATE TRIGGER keep_hours AFTER INSERT ON observations BEGIN"
                          " INSERT INTO hours (station, hour, observations") +
           Hours_columns() + QStringLiteral(") VALUES (NEW.station, NEW.obs_time / 3600 * 3600, 1") +
           Per_column(", NEW.%1, NEW.%1, NEW.%1, NEW.%1 IS NOT NULL") +
           QStringLiteral(") ON CONFLICT (station, hour) DO UPDATE SET observations = observations + 1") +
           Per_column(", %1_min = coalesce(min(%1_min, excluded.%1_min), %1_min, excluded.%1_min)"
                      ", %1_max = coalesce(max(%1_max, excluded.%1_max), %1_max, excluded.%1_max)"
                      ", %1_sum = coalesce(%1_sum + excluded.%1_sum, %1_sum, excluded.%1_sum)"
                      ", %1_count = %1_count + excluded.%1_count") +
           QStringLiteral("; END");
}

// Sums up the observations a file of the first version holds.
QString Fill_hours_table() {
    return QStringLiteral("INSERT INTO hours (station, hour, observations") + Hours_columns() +
           QStringLiteral(") SELECT station, obs_time / 3600 * 3600 AS h, count(*)") +
           Per_column(", min(%1), max(%1), sum(%1), count(%1)") +
           QStringLiteral(" FROM observations GROUP BY station, h");
}

// Deletes the rows of `table` older than the bound value, station by station
// along its primary key (station, `time`): the stations are found by one
// seek each and each station's old rows by a range, so a file of many
// stations' years is not read whole on the main thread.
QString Remove_old_statement(const char* table, const char* time) {
    return QStringLiteral(
               "WITH RECURSIVE kept(station) AS (SELECT min(station) FROM %1"
               " UNION ALL SELECT (SELECT min(station) FROM %1 WHERE station > kept.station)"
               " FROM kept WHERE kept.station IS NOT NULL)"
               " DELETE FROM %1 WHERE station IN (SELECT station FROM kept) AND %2 < ?")
        .arg(QLatin1String(table), QLatin1String(time));
}

QString Insert_statement() {
    QString marks = QStringLiteral("?, ?");
    for (std::size_t c = 0; c < History_column_count; ++c) marks += QStringLiteral(", ?");
    return QStringLiteral("INSERT OR IGNORE INTO observations (station, obs_time") + Column_list() +
           QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
}

QString Aside_name(const QString& file) {
    QString aside = file + QStringLiteral(".damaged");
    for (int n = 1; QFile::exists(aside); ++n) aside = file + QStringLiteral(".damaged.") + QString::number(n);
    return aside;
}

int Connection_number() {
    static int n = 0;
    return ++n;
}

}  // namespace

History_store::History_store(QString path, Options options)
    : path_(std::move(path)), options_(options),
      connection_(QStringLiteral("nimbrel_history_%1").arg(Connection_number())) {}

History_store::~History_store() { Close(); }

History_store::Result History_store::Classify(const QSqlError& error) const {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok) return Result::Failed;
    switch (code) {
        case Sqlite_busy:
        case Sqlite_locked:
        case Sqlite_corrupt:
        case Sqlite_notadb: return Result::Damaged;
        case Sqlite_full: return Result::Full;
        default: return Result::Failed;
    }
}

History_store::Result History_store::Open_file() {
    Close();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) return Result::Failed;
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busy_timeout_ms));
    if (!db.open()) return Classify(db.lastError());
    QSqlQuery q(db);
    // The first reads of the file, which change nothing in it: a damaged,
    // foreign or locked file fails here and is moved aside as it was.
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return Classify(q.lastError());
    const int version = q.value(0).toInt();
    if (version < 0 || version > Schema_version) return Result::Damaged;
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
        return Classify(q.lastError());
    const int tables = q.value(0).toInt();
    if (version == 0 && tables != 0) return Result::Damaged;  // someone else's database
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) return Classify(q.lastError());
    if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) return Result::Damaged;
    // Write-ahead with NORMAL syncing: a commit is in the log before the call
    // returns, so only the row being written can be lost to a kill.
    if (!q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))) return Classify(q.lastError());
    // A small page cache: the program mostly appends, and the memory of a
    // run that never opens the view stays near what it was without history.
    if (!q.exec(QStringLiteral("PRAGMA cache_size=-512"))) return Classify(q.lastError());
    if (options_.max_page_count > 0 &&
        !q.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(options_.max_page_count)))
        return Classify(q.lastError());
    // Every opening checks the columns: a file made before a reading was
    // added gains it.
    const Result upgraded = Upgrade(db, version);
    if (upgraded != Result::Done) return upgraded;
    insert_ = std::make_unique<QSqlQuery>(db);
    if (!insert_->prepare(Insert_statement())) return Classify(insert_->lastError());
    open_ = true;
    return Result::Done;
}

// Adds to `table` the columns of readings added to History_columns since the
// file was made (a reading added later is missing from its earlier rows);
// `added` tells whether there were any.
static bool Add_new_columns(QSqlQuery& q, const char* table, const QString& suffixes, bool& added) {
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)))) return false;
    QStringList have;
    while (q.next()) have << q.value(1).toString();
    for (const History_column& c : History_columns)
        for (const QString& suffix : suffixes.split(QLatin1Char(' '))) {
            const QString name = QLatin1String(c.name) + suffix;
            const QString type = suffix == QLatin1String("_count") ? QStringLiteral("INTEGER NOT NULL DEFAULT 0")
                                                                   : QStringLiteral("REAL");
            if (have.contains(name)) continue;
            if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(QLatin1String(table), name, type)))
                return false;
            added = true;
        }
    return true;
}

// Makes a new file's tables, or adds to a file of an earlier version or
// made before a reading was added what this one has, in one transaction;
// the hours trigger is made anew with the columns. Changes nothing in a file
// that has it all.
History_store::Result History_store::Upgrade(QSqlDatabase& db, int version) {
    QSqlQuery q(db);
    if (!db.transaction()) return Classify(db.lastError());
    bool ok = true, added = version < Schema_version;
    if (version == 0) ok = q.exec(Create_table());
    if (ok) ok = Add_new_columns(q, "observations", QString(), added);
    if (ok && version < 2) ok = q.exec(Create_hours_table()) && q.exec(Fill_hours_table());
    if (ok) ok = Add_new_columns(q, "hours", QStringLiteral("_min _max _sum _count"), added);
    if (ok && added)
        ok = q.exec(QStringLiteral("DROP TRIGGER IF EXISTS keep_hours")) && q.exec(Create_hours_trigger()) &&
             q.exec(QStringLiteral("PRAGMA user_version=%1").arg(Schema_version));
    if (!ok) {
        const Result r = Classify(q.lastError());
        db.rollback();
        return r;
    }
    if (!db.commit()) return Classify(db.lastError());
    return Result::Done;
}

void History_store::Close() {
    open_ = false;
    insert_.reset();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

void History_store::Move_aside() {
    Close();
    aside_ = Aside_name(path_);
    QFile::rename(path_, aside_);
    for (const char* part : {"-wal", "-shm"}) {
        const QString from = path_ + QLatin1String(part);
        if (QFile::exists(from) && !QFile::rename(from, aside_ + QLatin1String(part))) QFile::remove(from);
    }
    kept_.Forget();
}

std::string History_store::Aside_note() const {
    return "The reading history file could not be used (damaged or locked); it was moved aside as " +
           aside_.section(QLatin1Char('/'), -1).toStdString() + " and a new one started.";
}

bool History_store::Open(std::int64_t now, std::string& note) {
    Result r = Open_file();
    if (r == Result::Damaged) {
        Move_aside();
        note = Aside_note();
        r = Open_file();
    }
    if (r != Result::Done) {
        Close();
        if (!open_failed_noted_)
            note = "The reading history cannot be kept: " + path_.toStdString() + " cannot be opened.";
        open_failed_noted_ = true;
        return false;
    }
    open_failed_noted_ = false;
    if (Remove_old(now) == Result::Damaged) return false;
    return true;
}

History_store::Result History_store::Insert(const History_row& row) {
    insert_->bindValue(0, QString::fromStdString(row.station));
    insert_->bindValue(1, static_cast<qlonglong>(row.obs_time));
    for (std::size_t c = 0; c < History_column_count; ++c) {
        const double v = row.value[c];
        insert_->bindValue(static_cast<int>(c) + 2, std::isnan(v) ? QVariant() : QVariant(v));
    }
    if (insert_->exec()) return Result::Done;
    return Classify(insert_->lastError());
}

History_store::Result History_store::Remove_old(std::int64_t now) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    const std::int64_t bound = now - History_keep_days * Day_seconds;
    q.prepare(Remove_old_statement("observations", "obs_time"));
    q.bindValue(0, static_cast<qlonglong>(bound));
    if (!q.exec()) return Classify(q.lastError());
    // The hour holding the bound keeps what it summed of the rows just
    // removed: no span reaches back that far.
    q.prepare(Remove_old_statement("hours", "hour"));
    q.bindValue(0, static_cast<qlonglong>(bound - Hour_seconds));
    if (!q.exec()) return Classify(q.lastError());
    removed_at_ = now;
    return Result::Done;
}

std::string History_store::Keep(const History_row& row, std::int64_t now) {
    std::string note;
    if (!open_ && !Open(now, note)) return note;
    if (!kept_.Is_new(row.station, row.obs_time)) return note;
    Result r = Insert(row);
    if (r == Result::Damaged) {
        Move_aside();
        note = Aside_note();
        std::string more;
        if (!Open(now, more)) return more.empty() ? note : more;
        r = Insert(row);
    }
    if (r == Result::Done) {
        kept_.Kept(row.station, row.obs_time);
        full_noted_ = false;
    } else if (r == Result::Full && !full_noted_) {
        full_noted_ = true;
        note = "The disk is full: new readings are not kept in the reading history until there is room.";
    }
    if (open_ && now - removed_at_ >= Day_seconds) Remove_old(now);
    return note;
}

std::vector<History_row> History_store::Rows(const std::string& station, std::int64_t from,
                                             std::int64_t to) {
    std::vector<History_row> rows;
    std::string note;
    if (!open_ && !Open(from, note)) return rows;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT obs_time") + Column_list() +
              QStringLiteral(" FROM observations WHERE station = ? AND obs_time >= ? AND obs_time < ?"
                             " ORDER BY obs_time"));
    q.bindValue(0, QString::fromStdString(station));
    q.bindValue(1, static_cast<qlonglong>(from));
    q.bindValue(2, static_cast<qlonglong>(to));
    if (!q.exec()) return rows;
    while (q.next()) {
        History_row row;
        row.station = station;
        row.obs_time = q.value(0).toLongLong();
        for (std::size_t c = 0; c < History_column_count; ++c) {
            const QVariant v = q.value(static_cast<int>(c) + 1);
            row.value[c] = v.isNull() ? std::nan("") : v.toDouble();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

History_groups History_store::Groups(const std::string& station, std::int64_t from, std::int64_t to,
                                     std::int64_t bucket) {
    std::vector<std::size_t> all;
    for (std::size_t c = 0; c < History_column_count; ++c) all.push_back(c);
    return Groups(station, from, to, bucket, all);
}

History_groups History_store::Groups(const std::string& station, std::int64_t from, std::int64_t to,
                                     std::int64_t bucket, const std::vector<std::size_t>& columns) {
    History_groups groups;
    std::string note;
    std::vector<std::size_t> asked;
    for (std::size_t c : columns)
        if (c < History_column_count && std::find(asked.begin(), asked.end(), c) == asked.end()) asked.push_back(c);
    if (bucket <= 0 || (!open_ && !Open(from, note))) return groups;
    // Each group's least, greatest and mean reading and how many readings it
    // has; missing (NULL) readings are left out, as the grouping of rows
    // does. The search runs along the primary key of either table.
    const bool by_hours = from % Hour_seconds == 0 && to % Hour_seconds == 0 && bucket % Hour_seconds == 0;
    const char* table = by_hours ? "hours" : "observations";
    const char* time = by_hours ? "hour" : "obs_time";
    const char* reading = by_hours ? ", min(%1_min), max(%1_max), sum(%1_sum), sum(%1_count)"
                                   : ", min(%1), max(%1), sum(%1), count(%1)";
    const char* observations = by_hours ? "sum(observations)" : "count(*)";
    QString sql = QStringLiteral("SELECT (%1 - ?) / ? AS grp, %2").arg(QLatin1String(time), QLatin1String(observations));
    for (std::size_t c : asked) sql += QString::fromLatin1(reading).arg(QLatin1String(History_columns[c].name));
    sql += QStringLiteral(" FROM %1 WHERE station = ? AND %2 >= ? AND %2 < ? GROUP BY grp ORDER BY grp")
               .arg(QLatin1String(table), QLatin1String(time));
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql)) return groups;
    q.bindValue(0, static_cast<qlonglong>(from));
    q.bindValue(1, static_cast<qlonglong>(bucket));
    q.bindValue(2, QString::fromStdString(station));
    q.bindValue(3, static_cast<qlonglong>(from));
    q.bindValue(4, static_cast<qlonglong>(to));
    if (!q.exec()) return groups;
    while (q.next()) {
        History_group g;
        g.t = from + q.value(0).toLongLong() * bucket;
        g.observations = q.value(1).toLongLong();
        for (std::size_t i = 0; i < asked.size(); ++i) {
            const int at = 2 + static_cast<int>(i) * 4;
            Group_reading& r = g.value[asked[i]];
            r.count = q.value(at + 3).toLongLong();
            if (r.count == 0) continue;
            r.min = q.value(at).toDouble();
            r.max = q.value(at + 1).toDouble();
            r.mean = q.value(at + 2).toDouble() / static_cast<double>(r.count);
        }
        groups.push_back(g);
    }
    return groups;
}

namespace {

History_store*& Program_history_pointer() {
    static History_store* store = nullptr;
    return store;
}

}  // namespace

History_store& Program_history() {
    History_store*& store = Program_history_pointer();
    if (store == nullptr) {
        store = new History_store(QString::fromStdString(Join_path(Dirs.Data_dir.str(), "history.sqlite")));
        // Closed with the application, while Qt's database driver is still
        // there.
        qAddPostRoutine([] {
            delete Program_history_pointer();
            Program_history_pointer() = nullptr;
        });
    }
    return *store;
}

namespace {

std::string Keep_row_of(const StationData& r, std::int64_t obs_time) {
    History_row row;
    if (!History_row_from(r, obs_time, row)) return "";
    return Program_history().Keep(row, Program_now());
}

}  // namespace

std::string Keep_in_history(const StationData& r, std::int64_t obs_time) {
    if (Shown_location.Home_flag) Note_home_station(r);
    return Keep_row_of(r, obs_time);
}

std::string Keep_favourite_in_history(int slot) {
    if (slot < 1 || slot > Max_favourites || Favourite_without_data(Conditions.FavData[slot])) return "";
    Feed_file_lines lines(Fav_file(slot).c_str());
    const std::int64_t t = Block_observation_time(lines, Conditions.FavData[slot].id.view());
    return Keep_row_of(Conditions.FavData[slot], t);
}
