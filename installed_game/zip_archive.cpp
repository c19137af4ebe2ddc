/*
 * Opens a jar with libzip through a QFile and reads whole entries out of it. open() opens a
 * FileSource and wraps it in a libzip source. That source's callback, FileSourceCall, answers
 * libzip's open, read, seek, tell and stat requests from the QFile. The source then goes to
 * zip_open_from_source; from there the archive owns it and deletes the FileSource on
 * ZIP_SOURCE_FREE. Every libzip call goes through the Zip() table, which open() checks for null
 * first.
 */
#include "installed_game/zip_archive.h"

#include "installed_game/zip_functions.h"

#include <QFile>

namespace installed_game {

namespace {

// libzip's source callback over a QFile: open, read, seek, tell, stat, and the errors.
struct FileSource {
    // Opened in open() before the source exists; the OPEN command reopens it only if it was
    // closed.
    QFile file;
    // What ZIP_SOURCE_ERROR reports to libzip; set by the callback, finished on FREE.
    zip_error_t error;
};

// Follows libzip's convention: -1 on failure with source->error set; for READ, the byte count,
// zero at the end of the file.
zip_int64_t FileSourceCall(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *source = static_cast<FileSource *>(state);
    const ZipFunctions *lib = Zip(); // loaded: a source exists
    switch (command) {
    case ZIP_SOURCE_OPEN:
        if (!source->file.isOpen() && !source->file.open(QIODevice::ReadOnly)) {
            lib->zip_error_set(&source->error, ZIP_ER_OPEN, 0);
            return -1;
        }
        // Each open starts from the file's first byte, even when the QFile was already open.
        return source->file.seek(0) ? 0 : -1;
    case ZIP_SOURCE_READ: {
        const qint64 read = source->file.read(static_cast<char *>(data), qint64(length));
        if (read < 0)
            lib->zip_error_set(&source->error, ZIP_ER_READ, 0);
        return read;
    }
    case ZIP_SOURCE_CLOSE:
        // The QFile stays open until FREE deletes the state, so a later OPEN finds it open.
        return 0;
    case ZIP_SOURCE_SEEK: {
        // libzip computes the new position from the current one, the size and the seek request in
        // data; a negative result means the request was invalid.
        const zip_int64_t offset = lib->zip_source_seek_compute_offset(source->file.pos(), source->file.size(), data,
                                                                  length, &source->error);
        if (offset < 0 || !source->file.seek(offset)) {
            lib->zip_error_set(&source->error, ZIP_ER_SEEK, 0);
            return -1;
        }
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return source->file.pos();
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        lib->zip_stat_init(stat);
        // Only the size is marked valid; the other fields stay as zip_stat_init left them.
        stat->size = zip_uint64_t(source->file.size());
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return lib->zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        lib->zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // The commands handled above, as a bitmap; the argument list ends with -1.
        return lib->zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                                              ZIP_SOURCE_SUPPORTS, -1);
    default:
        lib->zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(const QString &path, QString *error)
{
    const ZipFunctions *lib = Zip();
    if (!lib) {
        if (error)
            *error = QStringLiteral("libzip cannot be loaded");
        return nullptr;
    }
    auto *state = new FileSource;
    state->file.setFileName(path);
    lib->zip_error_init(&state->error);
    // Opened here, so a missing or unreadable file reports QFile's own error before libzip is
    // involved.
    if (!state->file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = state->file.errorString();
        lib->zip_error_fini(&state->error);
        delete state;
        return nullptr;
    }
    zip_error_t failure;
    lib->zip_error_init(&failure);
    zip_source_t *source = lib->zip_source_function_create(FileSourceCall, state, &failure);
    // Without a source no callback will ever get FREE, so the state is deleted here.
    if (!source) {
        lib->zip_error_fini(&state->error);
        delete state;
    }
    // The archive owns the source (and the state with it) once opened.
    struct zip *archive = source ? lib->zip_open_from_source(source, ZIP_RDONLY, &failure) : nullptr;
    if (!archive) {
        // A source that failed to open is still the caller's; freeing it sends ZIP_SOURCE_FREE,
        // whose case deletes the state.
        if (source)
            lib->zip_source_free(source);
        if (error)
            *error = QString::fromUtf8(lib->zip_error_strerror(&failure));
        lib->zip_error_fini(&failure);
        return nullptr;
    }
    lib->zip_error_fini(&failure);
    return std::unique_ptr<ZipArchive>(new ZipArchive(archive));
}

ZipArchive::ZipArchive(struct zip *archive)
    : m_archive(archive)
{
}

ZipArchive::~ZipArchive()
{
    const ZipFunctions *lib = Zip();
    // Zip() is not null here, since an archive only exists after open() found the table.
    lib->zip_discard(m_archive);
}

std::optional<QByteArray> ZipArchive::read(const QString &name, qint64 limit) const
{
    const ZipFunctions *lib = Zip();
    const QByteArray entry = name.toUtf8();
    zip_stat_t stat;
    // An entry with no known size, or larger than limit, is refused before any byte is read: with
    // the 16 MiB default, a 20 MiB entry gives nothing.
    if (lib->zip_stat(m_archive, entry.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
        || stat.size > zip_uint64_t(limit))
        return std::nullopt;
    zip_file_t *file = lib->zip_fopen(m_archive, entry.constData(), 0);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = lib->zip_fread(file, bytes.data(), stat.size);
    // A damaged entry fails its check (CRC) at the end of the read, or reads short.
    const bool closed = lib->zip_fclose(file) == 0;
    if (read != zip_int64_t(stat.size) || !closed)
        return std::nullopt;
    return bytes;
}

} // namespace installed_game
