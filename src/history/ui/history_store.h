#pragma once
// The reading history's file: every kept observation of the live station and
// the favourites in one SQLite database ("history.sqlite" in the data
// folder), written as each observation comes in and read by the history view.
//
// The file is opened in write-ahead mode, so a program killed while it writes
// loses at most the row being written. It carries its schema version; rows
// older than History_keep_days are removed at opening and once a day after.
// A file that is damaged, not a database, of an unknown schema version, or
// locked by another program is moved aside ("history.sqlite.damaged", then
// ".damaged.1", ...) and a new one started. A full disk skips rows. Each of
// those is told once, as a note for the status strip. Main thread only.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "history/history_rows.h"

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class History_store {
public:
    struct Options {
        // How long a write waits for another program's lock before the file
        // counts as locked.
        int busy_timeout_ms = 200;
        // Largest file in pages (0: no limit); tests use it as a full disk.
        int max_page_count = 0;
    };

    explicit History_store(QString path) : History_store(std::move(path), Options()) {}
    History_store(QString path, Options options);
    ~History_store();
    History_store(const History_store&) = delete;
    History_store& operator=(const History_store&) = delete;

    // Adds `row` unless its station and time are kept already; removes old
    // rows when a day has passed since they were last removed (`now` in Unix
    // seconds). Opens the file on first use. Returns a note for the status
    // strip when something went wrong that the user has not been told of yet,
    // else "".
    std::string Keep(const History_row& row, std::int64_t now);

    // The rows of `station` observed in [from, to), oldest first.
    std::vector<History_row> Rows(const std::string& station, std::int64_t from, std::int64_t to);

    // The rows of `station` observed in [from, to) grouped by `bucket`
    // seconds counted from `from`, grouped by the file itself so that a long
    // span is not read row by row: the same groups as Group_rows gives for
    // those rows (the means may differ in the last bits). When `from`, `to`
    // and `bucket` are whole hours, the groups are summed from the file's
    // hours, which is many times quicker. Only the readings of `columns` are
    // grouped (the others are left without any). Empty when bucket is not
    // positive.
    History_groups Groups(const std::string& station, std::int64_t from, std::int64_t to, std::int64_t bucket,
                          const std::vector<std::size_t>& columns);
    // The same with every reading.
    History_groups Groups(const std::string& station, std::int64_t from, std::int64_t to, std::int64_t bucket);

    // The file's path, and the name a damaged file was last moved to ("" if
    // none was).
    const QString& Path() const { return path_; }
    const QString& Moved_aside_to() const { return aside_; }

private:
    enum class Result { Done, Damaged, Full, Failed };
    bool Open(std::int64_t now, std::string& note);
    Result Open_file();
    Result Upgrade(QSqlDatabase& db, int version);
    Result Insert(const History_row& row);
    Result Remove_old(std::int64_t now);
    void Close();
    void Move_aside();
    std::string Aside_note() const;
    Result Classify(const QSqlError& error) const;

    QString path_;
    Options options_;
    QString connection_;
    std::unique_ptr<QSqlQuery> insert_;
    bool open_ = false;
    bool open_failed_noted_ = false;
    bool full_noted_ = false;
    std::int64_t removed_at_ = 0;
    Kept_observations kept_;
    QString aside_;
};

// The program's history file in the data folder, made at first use.
History_store& Program_history();

// Keeps a new observation of the live station `r` at `obs_time` (Unix
// seconds) in the program's history; the note for the status strip, or "".
// Nothing is kept of a station without an id or a time. While the home is
// shown, `r` is also noted as the home's station (Note_home_station).
std::string Keep_in_history(const StationData& r, std::int64_t obs_time);

// The same for favourite `slot` (1 to 8) after its feed was read: its time is
// that of its station's block in "fav<slot>.txt"; a favourite without data is
// not kept.
std::string Keep_favourite_in_history(int slot);
