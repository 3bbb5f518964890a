// SQLite's own file system with a device that can be made full: while full, a write that would
// make a file longer fails as the disk would (SQLITE_FULL); writes inside a file's present
// length still land, as blocks already owned do on a full device. Installed as the default
// file system while the object lives, so every database opened meanwhile goes through it.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace test {

// Registers a copy of SQLite's default file system whose open call wraps each file in a File
// record, with the base file stored directly behind it. SQLite then calls the wrapper's method
// table, which forwards to the base file; only Write adds a check, reading the full switch through
// the record's owner pointer. The registered structure and the owner pointers lead back into this
// object, so databases opened through it must be closed before it is destroyed.
class FullDiskVfs {
public:
    FullDiskVfs() {
        // A null name asks for the current default. This has to come before the registration
        // below, or the look-up could return this object's own entry.
        base_ = sqlite3_vfs_find(nullptr);
        if (!base_) throw std::runtime_error("SQLite has no default file system");
        vfs_ = *base_;
        vfs_.zName = NAME;
        // SQLite allocates this many bytes per file before calling xOpen, so both parts must fit.
        // With 8-byte pointers File takes 16 bytes, so a base size of 120 would give 136.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        // The 1 makes this the default, so a database opened without naming a file system gets it.
        if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot install the file system");
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // The base was never unregistered; registering it again with 1 only makes it the default
        // once more.
        sqlite3_vfs_register(base_, 1);
    }
    // SQLite holds the address of vfs_, so a copy would not be the registered object.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // Applies from the next write on, to files already open as well as new ones.
    void SetFull(bool full) { full_ = full; }

private:
    static constexpr const char* NAME = "brimvale-full-disk";

    // Ours first, the base file system's file right behind it.
    struct File {
        // Must stay the first member: SQLite passes sqlite3_file pointers, and Of() casts them
        // straight to File.
        sqlite3_file base;
        FullDiskVfs* owner;
        // One File past this is the first byte after the record, where the extra szOsFile bytes
        // begin.
        sqlite3_file* Inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Inner(sqlite3_file* file) { return Of(file).Inner(); }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File& wrapper = Of(file);
        std::memset(&wrapper, 0, sizeof wrapper);
        wrapper.owner = self;
        // The base gets its own structure, not vfs, whose pAppData now points at this object.
        int rc = self->base_->xOpen(self->base_, name, wrapper.Inner(), flags, outFlags);
        // SQLite closes a file whose open failed only when its methods are set.
        wrapper.base.pMethods = wrapper.Inner()->pMethods ? &self->Methods() : nullptr;
        return rc;
    }

    // One table serves every file and every instance, since the functions capture nothing and find
    // their object through the file they are given.
    const sqlite3_io_methods& Methods() {
        static const sqlite3_io_methods methods = [] {
            sqlite3_io_methods m{};
            // SQLite uses xFetch and xUnfetch only from version 3 on, so the table claims 3 and
            // the two functions check the base file's version themselves.
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
            m.xRead = [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
                return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
            };
            m.xWrite = Write;
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                return Inner(f)->pMethods->xTruncate(Inner(f), size);
            };
            m.xSync = [](sqlite3_file* f, int flags) { return Inner(f)->pMethods->xSync(Inner(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                return Inner(f)->pMethods->xFileSize(Inner(f), size);
            };
            m.xLock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); };
            m.xUnlock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xUnlock(Inner(f), lock); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
            };
            m.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
            };
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return Inner(f)->pMethods->xShmMap(Inner(f), page, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
                return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
            };
            // Files without memory mapping read through xRead.
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
                // An older method table has no xFetch to call. A null page with SQLITE_OK tells
                // SQLite that nothing is mapped, which is not an error.
                if (Inner(f)->pMethods->iVersion < 3) {
                    *out = nullptr;
                    return SQLITE_OK;
                }
                return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
                // Such a file never handed out a page, so there is nothing to release.
                if (Inner(f)->pMethods->iVersion < 3) return SQLITE_OK;
                return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
            };
            return m;
        }();
        return methods;
    }

    static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        sqlite3_file* inner = Inner(f);
        if (Of(f).owner->full_) {
            sqlite3_int64 size = 0;
            // The length is asked for at each write, so earlier growth or truncation counts.
            int rc = inner->pMethods->xFileSize(inner, &size);
            if (rc != SQLITE_OK) return rc;
            // With a 4096-byte file, 4096 bytes at offset 0 end at 4096 and land; the same amount
            // at offset 4096 ends at 8192 and is refused whole, with nothing written.
            if (offset + amount > size) return SQLITE_FULL;
        }
        return inner->pMethods->xWrite(inner, data, amount, offset);
    }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    // Atomic, so a test can flip it while another thread is writing.
    std::atomic<bool> full_ = false;
};

}  // namespace test
