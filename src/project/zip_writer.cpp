/*
 * Compresses archive members on several threads and writes them as one ZIP file. A member cuts the
 * appended bytes into pieces and queues them on the pool; workers may finish them in a different
 * order, but the member's list, guarded by its mutex, keeps them in file order. Call Append as
 * often as needed, then Finish once, and wait until the pieces are done before AddFile, which
 * needs the final sizes and CRC for the header ahead of the data. Close comes last and writes the
 * directory from the entries gathered on the way.
 */
#include "project/zip_writer.h"

#include <algorithm>
#include <limits>

#include <wx/stream.h>
#include <zlib.h>

namespace {

// Pieces of 1 MiB: small enough to keep every core busy on one large
// member, large enough that the 32 KiB priming costs little ratio.
constexpr std::size_t kPieceBytes = 1 << 20;
constexpr std::size_t kWindowBytes = 32 * 1024;
// The size and offset fields have 32 bits, and the value with all bits set is ZIP64's marker,
// hence the tests with >=.
constexpr std::uint64_t kZipLimit = 0xFFFFFFFFu;

// Raw deflate of one piece (no zlib header): primed with `window`, ended by
// a sync flush (byte-aligned, not final) or, for the last piece, the final
// block.
std::string DeflatePiece(const std::string& input, const std::string& window, int level, bool last)
{
    z_stream z{};
    // Negative window bits leave out zlib's header and checksum, which a ZIP member must not
    // contain; 15 means a 32 KiB window.
    deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // A reader has these bytes already, as the end of the data before this piece, so matches may
    // point into them. The dictionary has to be set before deflate is first called.
    if (!window.empty())
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(window.data()), static_cast<uInt>(window.size()));
    std::string output(deflateBound(&z, input.size()) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    z.next_out = reinterpret_cast<Bytef*>(output.data());
    z.avail_out = static_cast<uInt>(output.size());
    deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    output.resize(output.size() - z.avail_out);
    deflateEnd(&z);
    return output;
}

void Put16(std::string& b, unsigned value)
{
    b += static_cast<char>(value & 0xFF);
    b += static_cast<char>((value >> 8) & 0xFF);
}

// Low bytes first: 0x04034b50 becomes 50 4b 03 04. Bits above 32 are dropped, so sizes and offsets
// are tested against kZipLimit beforehand.
void Put32(std::string& b, std::uint64_t value)
{
    Put16(b, static_cast<unsigned>(value & 0xFFFF));
    Put16(b, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

} // namespace

WorkPool::WorkPool(unsigned threads)
{
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Run(); });
}

WorkPool::~WorkPool()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a worker between its test and its sleep cannot miss it.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkPool::Submit(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkPool::Run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return; // stopping, and every job given was run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run without the lock so the other workers can go on. A job must not throw, since an
        // exception leaving the thread ends the program.
        job();
    }
}

void DeflatedMember::Append(const char* data, std::size_t size)
{
    size_ += size;
    while (size > 0) {
        // The buffer is never full here, so `take` is above 0. Appending 2.5 MiB to an empty
        // buffer submits two pieces and keeps 512 KiB.
        const std::size_t take = std::min(size, kPieceBytes - buffer_.size());
        buffer_.append(data, take);
        data += take;
        size -= take;
        if (buffer_.size() == kPieceBytes)
            SubmitPiece(false);
    }
}

void DeflatedMember::Finish()
{
    // Needed even with an empty buffer: the last piece carries deflate's final block, without
    // which the stream has no end.
    SubmitPiece(true);
}

void DeflatedMember::SubmitPiece(bool last)
{
    auto piece = std::make_shared<Piece>();
    piece->input = std::move(buffer_);
    piece->length = piece->input.size();
    buffer_ = std::string();
    buffer_.reserve(last ? 0 : kPieceBytes);
    // Copied before the update, because a piece is primed with the data before it, not with its
    // own. After a full piece, window_ holds that piece's bytes from offset 1015808 on.
    std::string window = window_;
    const std::string& input = piece->input;
    if (input.size() >= kWindowBytes) {
        window_.assign(input, input.size() - kWindowBytes, kWindowBytes);
    } else {
        window_ += input;
        if (window_.size() > kWindowBytes)
            window_.erase(0, window_.size() - kWindowBytes);
    }
    {
        std::lock_guard lock(mutex_);
        pieces_.push_back(piece);
    }
    const int level = level_;
    // The job keeps `this`, so the member must stay where it is until its jobs have run.
    // Compressing happens outside the lock; the results and `done` are set together under it.
    pool_.Submit([this, piece, window = std::move(window), level, last] {
        std::string output = DeflatePiece(piece->input, window, level, last);
        const std::uint32_t crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(piece->input.data()), static_cast<uInt>(piece->input.size())));
        std::lock_guard lock(mutex_);
        piece->output = std::move(output);
        piece->crc = crc;
        piece->input = std::string();
        piece->done = true;
        done_.notify_all();
    });
}

bool DeflatedMember::Ready() const
{
    std::lock_guard lock(mutex_);
    // False before the first piece. True means the pieces so far are done, not that Finish was
    // called.
    return !pieces_.empty() && std::all_of(pieces_.begin(), pieces_.end(), [](const auto& p) { return p->done; });
}

std::size_t DeflatedMember::Outstanding() const
{
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const auto& piece : pieces_)
        bytes += piece->done ? 0 : piece->length;
    return bytes;
}

void DeflatedMember::Wait() const
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] {
        return std::all_of(pieces_.begin(), pieces_.end(), [](const auto& p) { return p->done; });
    });
}

std::uint32_t DeflatedMember::Crc() const
{
    std::lock_guard lock(mutex_);
    uLong crc = crc32(0, nullptr, 0);
    // Joins the piece checksums in file order without reading the data again; the length passed is
    // that of the piece being added.
    for (const auto& piece : pieces_)
        crc = crc32_combine(crc, piece->crc, static_cast<z_off_t>(piece->length));
    return static_cast<std::uint32_t>(crc);
}

std::uint64_t DeflatedMember::CompressedSize() const
{
    std::lock_guard lock(mutex_);
    std::uint64_t bytes = 0;
    for (const auto& piece : pieces_)
        bytes += piece->output.size();
    return bytes;
}

bool DeflatedMember::WriteTo(wxOutputStream& out) const
{
    std::lock_guard lock(mutex_);
    for (const auto& piece : pieces_) {
        if (!out.WriteAll(piece->output.data(), piece->output.size()))
            return false;
    }
    return true;
}

bool ZipWriter::Write(const std::string& bytes)
{
    offset_ += bytes.size();
    return out_.WriteAll(bytes.data(), bytes.size());
}

bool ZipWriter::Put(const Entry& entry, const DeflatedMember* data)
{
    // Tested before a byte of the entry is written; 30 is the local header's length without the
    // name. tooLarge_ tells this refusal from a write error.
    if (entry.offset > kZipLimit || entry.size >= kZipLimit || entry.compressed >= kZipLimit ||
        entry.offset + entry.compressed + 30 + entry.name.size() >= kZipLimit) {
        tooLarge_ = true;
        return false;
    }
    std::string header;
    Put32(header, 0x04034b50);
    Put16(header, 20);                      // version needed: deflate
    Put16(header, 0);                       // flags
    Put16(header, entry.folder ? 0 : 8);    // stored or deflated
    Put32(header, dosTime_);
    Put32(header, entry.crc);
    Put32(header, entry.compressed);
    Put32(header, entry.size);
    Put16(header, static_cast<unsigned>(entry.name.size()));
    Put16(header, 0); // no extra field
    header += entry.name;
    entries_.push_back(entry);
    if (!Write(header))
        return false;
    if (data == nullptr)
        return true;
    // WriteTo bypasses Write, so the data is counted here; otherwise later offsets would be wrong.
    offset_ += entry.compressed;
    return data->WriteTo(out_);
}

bool ZipWriter::AddFolder(const std::string& name)
{
    return Put(Entry{name, true, 0, 0, 0, offset_}, nullptr);
}

bool ZipWriter::AddFile(const std::string& name, const DeflatedMember& member)
{
    return Put(Entry{name, false, member.Crc(), member.CompressedSize(), member.Size(), offset_}, &member);
}

bool ZipWriter::Close()
{
    const std::uint64_t start = offset_;
    std::string directory;
    for (const Entry& entry : entries_) {
        Put32(directory, 0x02014b50);
        Put16(directory, (3 << 8) | 20); // made on Unix, zip 2.0
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, entry.folder ? 0 : 8);
        Put32(directory, dosTime_);
        Put32(directory, entry.crc);
        Put32(directory, entry.compressed);
        Put32(directory, entry.size);
        Put16(directory, static_cast<unsigned>(entry.name.size()));
        Put16(directory, 0); // extra
        Put16(directory, 0); // comment
        Put16(directory, 0); // disk
        Put16(directory, 0); // internal attributes
        // Unix mode in the high half; MS-DOS directory bit for folders.
        Put32(directory, entry.folder ? ((040755u << 16) | 0x10) : (0100644u << 16));
        Put32(directory, entry.offset);
        directory += entry.name;
    }
    // 65535 is ZIP64's marker in the 16-bit entry count, so 65534 entries are the most that fit.
    if (start + directory.size() >= kZipLimit || entries_.size() >= 0xFFFF) {
        tooLarge_ = true;
        return false;
    }
    Put32(directory, 0x06054b50);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, static_cast<unsigned>(entries_.size()));
    Put16(directory, static_cast<unsigned>(entries_.size()));
    Put32(directory, directory.size() - 12); // the directory without this end record's 12 bytes so far
    Put32(directory, start);
    Put16(directory, 0); // no comment
    return Write(directory) && out_.IsOk();
}
