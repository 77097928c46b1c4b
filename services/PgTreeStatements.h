#pragma once
#include "PgConnection.h"

namespace hatchery::services {

// The tree's tables in PostgreSQL, laid out as in SQLite (TreeRows.h): `nodes` holds the rows of
// subtrees, `stamps` the versions that make entity tags, `meta` the database's id and last
// version. Keys compare byte by byte ("C"), as the rows' layout needs.
inline constexpr const char* kPgTreeTables[] = {
    R"(CREATE TABLE IF NOT EXISTS nodes(key text COLLATE "C" PRIMARY KEY, value text NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS stamps(key text COLLATE "C" PRIMARY KEY, tree bigint NOT NULL,
       whole bigint NOT NULL))",
    "CREATE TABLE IF NOT EXISTS meta(name text PRIMARY KEY, value text NOT NULL)",
    "INSERT INTO meta(name, value) VALUES('version', '0') ON CONFLICT(name) DO NOTHING",
    // Tags of a database made anew never match those of the one before it.
    "INSERT INTO meta(name, value) VALUES('id', substr(md5(random()::text || clock_timestamp()::text), 1, "
    "16)) "
    "ON CONFLICT(name) DO NOTHING",
};

namespace pg {

inline constexpr PgStatement kSelectRow{"select_row", "SELECT value FROM nodes WHERE key = $1::text"};
// The rows of a node's ancestors: by the layout at most one, the node's holder.
inline constexpr PgStatement kSelectHolder{
    "select_holder", "SELECT key, value FROM nodes WHERE key = ANY($1::text[]) LIMIT 1"};
inline constexpr PgStatement kSelectAny{
    "select_any", "SELECT 1 FROM nodes WHERE key >= $1::text AND key < $2::text LIMIT 1"};
inline constexpr PgStatement kSelectRange{
    "select_range", "SELECT key, value FROM nodes WHERE key >= $1::text AND key < $2::text ORDER BY key"};
inline constexpr PgStatement kPutRow{"put_row",
                                     "INSERT INTO nodes(key, value) VALUES($1::text, $2::text) "
                                     "ON CONFLICT(key) DO UPDATE SET value = EXCLUDED.value"};
inline constexpr PgStatement kDeleteRow{"delete_row", "DELETE FROM nodes WHERE key = $1::text"};
inline constexpr PgStatement kDeleteRange{"delete_range",
                                          "DELETE FROM nodes WHERE key >= $1::text AND key < $2::text"};
// $2 lists the node's key and its ancestors'.
inline constexpr PgStatement kSelectTag{
    "select_tag",
    "SELECT coalesce(max(CASE WHEN key = $1::text THEN tree ELSE whole END), 0) "
    "FROM stamps WHERE key = ANY($2::text[])"};
inline constexpr PgStatement kStampWritten{
    "stamp_written",
    "INSERT INTO stamps(key, tree, whole) VALUES($1::text, $2::bigint, "
    "$2::bigint) ON CONFLICT(key) DO UPDATE SET tree = EXCLUDED.tree, "
    "whole = EXCLUDED.whole"};
inline constexpr PgStatement kStampAncestor{
    "stamp_ancestor",
    "INSERT INTO stamps(key, tree, whole) VALUES($1::text, $2::bigint, 0) "
    "ON CONFLICT(key) DO UPDATE SET tree = EXCLUDED.tree"};
inline constexpr PgStatement kDeleteStamps{"delete_stamps",
                                           "DELETE FROM stamps WHERE key >= $1::text AND key < $2::text"};
// What the writes of a batch look up, for all of them at once. The rows of the writes' ancestors,
// by pairs of a write's place in the batch and an ancestor's row key: by the layout at most one
// each, a write's holder.
inline constexpr PgStatement kPrefetchHolders{"prefetch_holders",
                                              "SELECT a.i, n.key, n.value FROM unnest($1::integer[], "
                                              "$2::text[]) AS a(i, k) JOIN nodes n ON n.key = a.k"};
// For each write's row key, in order: a row at or below the node, a row below it, a stamp below it.
inline constexpr PgStatement kPrefetchBelow{
    "prefetch_below",
    "SELECT EXISTS(SELECT 1 FROM nodes WHERE key >= j.k AND key < j.k || ' '), "
    "EXISTS(SELECT 1 FROM nodes WHERE key >= j.k || chr(31) AND key < j.k || ' '), "
    "EXISTS(SELECT 1 FROM stamps WHERE key >= j.k || chr(31) AND key < j.k || ' ') "
    "FROM unnest($1::text[]) WITH ORDINALITY AS j(k, i) ORDER BY j.i"};
// The rows and stamps of a batch's writes that touch nothing of each other, in one statement each.
inline constexpr PgStatement kPutRows{
    "put_rows",
    "INSERT INTO nodes(key, value) SELECT * FROM unnest($1::text[], $2::text[]) "
    "ON CONFLICT(key) DO UPDATE SET value = EXCLUDED.value"};
inline constexpr PgStatement kStampWrittenRows{
    "stamp_written_rows",
    "INSERT INTO stamps(key, tree, whole) SELECT k, v, v FROM unnest($1::text[], $2::bigint[]) AS t(k, v) "
    "ON CONFLICT(key) DO UPDATE SET tree = EXCLUDED.tree, whole = EXCLUDED.whole"};
inline constexpr PgStatement kStampAncestorRows{
    "stamp_ancestor_rows",
    "INSERT INTO stamps(key, tree, whole) SELECT k, v, 0 FROM unnest($1::text[], $2::bigint[]) AS t(k, v) "
    "ON CONFLICT(key) DO UPDATE SET tree = EXCLUDED.tree"};
inline constexpr PgStatement kSelectMeta{"select_meta", "SELECT value FROM meta WHERE name = $1::text"};
inline constexpr PgStatement kUpdateVersion{
    "update_version", "UPDATE meta SET value = $1::bigint::text WHERE name = 'version'"};
// Held by a write transaction to its end: the writes of all instances are applied one transaction
// at a time, so versions follow the order of commits.
inline constexpr PgStatement kLockWrites{"lock_writes", "SELECT pg_advisory_xact_lock(7521983799063146105)"};

}  // namespace pg
}  // namespace hatchery::services
