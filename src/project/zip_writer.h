// Writing the project archive fast: members are deflated in pieces on every
// core (each piece primed with the 32 KiB before it, so the pieces join into
// one ordinary deflate stream, as pigz does) and written in archive order by
// a small zip writer of our own. Any zip tool reads the result.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class wxOutputStream;

// A fixed set of threads running jobs in the order they were given.
class WorkPool {
public:
    explicit WorkPool(unsigned threads = 0); // 0: one per core
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;
    void Submit(std::function<void()> job);
    unsigned Size() const { return static_cast<unsigned>(threads_.size()); }

private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// One member's bytes, deflated piece by piece on a pool while they are
// still being produced.
class DeflatedMember {
public:
    DeflatedMember(WorkPool& pool, int level) : pool_(pool), level_(level) {}
    // Takes more of the member's bytes.
    void Append(const char* data, std::size_t size);
    // No more bytes: the last piece ends the deflate stream.
    void Finish();
    // Whether every piece is deflated (after Finish).
    bool Ready() const;
    // Bytes given to the pool and not yet deflated.
    std::size_t Outstanding() const;
    // Blocks until Ready.
    void Wait() const;

    std::uint64_t Size() const { return size_; }
    std::uint32_t Crc() const;
    std::uint64_t CompressedSize() const;
    // Writes the deflated bytes, piece after piece; false on a failed write.
    bool WriteTo(wxOutputStream& out) const;

private:
    struct Piece {
        std::string input;
        std::string output;
        std::uint32_t crc = 0;
        std::size_t length = 0;
        bool done = false;
    };
    void SubmitPiece(bool last);

    WorkPool& pool_;
    int level_;
    std::string buffer_;
    std::string window_; // the 32 KiB before the next piece
    std::vector<std::shared_ptr<Piece>> pieces_;
    std::uint64_t size_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
};

// Writes a zip archive member by member to a stream: stored folders and
// already deflated files, then the central directory. Sizes and offsets
// must stay below 4 GiB (no zip64).
class ZipWriter {
public:
    ZipWriter(wxOutputStream& out, std::uint32_t dosTime) : out_(out), dosTime_(dosTime) {}
    bool AddFolder(const std::string& name);
    bool AddFile(const std::string& name, const DeflatedMember& member);
    bool Close();
    // Whether the archive would pass the 4 GiB limit of a plain zip.
    bool TooLarge() const { return tooLarge_; }

private:
    struct Entry {
        std::string name;
        bool folder;
        std::uint32_t crc;
        std::uint64_t compressed;
        std::uint64_t size;
        std::uint64_t offset;
    };
    bool Put(const Entry& entry, const DeflatedMember* data);
    bool Write(const std::string& bytes);

    wxOutputStream& out_;
    std::uint32_t dosTime_;
    std::uint64_t offset_ = 0;
    std::vector<Entry> entries_;
    bool tooLarge_ = false;
};
