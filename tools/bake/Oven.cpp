/*
 * Rebakes only what has changed, by comparing the hash stored in each result with one made from
 * the baker's sources, the job's name and its inputs. Bake first plans every baker on the calling
 * thread, which gathers the stale jobs and deletes leftover outputs. Worker threads then take jobs
 * from that shared list through an atomic index. Each result is baked or copied from the cache
 * into a staging folder, then renamed into place.
 */
#include "Oven.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "Files.h"

namespace Tandwick {
namespace {

namespace fs = std::filesystem;

/// Each result holds the hash of what it was baked from.
constexpr std::string_view kHashFile = ".hash";

struct StaleJob {
    Job job;
    std::string hash;
    fs::path output;
};

std::size_t HashFiles(std::span<const fs::path> files, std::size_t hash) {
    for (const fs::path& file : files) {
        hash = std::hash<std::string>{}(fmt::format("{} {} {}", hash, file.filename().string(), ReadFile(file)));
    }
    return hash;
}

bool IsBakedFrom(const fs::path& output, const std::string& hash) {
    return fs::exists(output / kHashFile) && ReadFile(output / kHashFile) == hash;
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& kept) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!kept.contains(entry.path())) {
            fs::remove_all(entry.path());
        }
    }
}

void CollectStaleJobs(const Baker& baker, const BakeFolders& folders, std::vector<StaleJob>& stale) {
    const std::size_t codeHash = HashFiles(FindFiles(fs::path(TANDWICK_BAKER_SOURCES) / baker.code), 0);
    std::set<fs::path> outputs;
    for (Job& job : baker.plan(folders.data)) {
        std::string folderName = job.name;
        // A name such as "a/b" becomes the single folder "a.b", a direct child of the baker's
        // output, which is the level RemoveAllBut compares.
        std::ranges::replace(folderName, '/', '.');
        fs::path output = folders.assets / baker.output / folderName;
        outputs.insert(output);
        // Mixing in the name keeps jobs with equal inputs apart, as the hash also names their
        // staging and cache folders.
        std::string hash = fmt::format("{:016x}", HashFiles(job.inputs, codeHash ^ std::hash<std::string>{}(job.name)));
        if (!IsBakedFrom(output, hash)) {
            stale.push_back({std::move(job), std::move(hash), std::move(output)});
        }
    }
    fs::create_directories(folders.assets / baker.output);
    RemoveAllBut(folders.assets / baker.output, outputs);
}

/// The entry appears whole or not at all, as other builds may be reading the cache. Failing costs only time.
void StoreInCache(const fs::path& result, const fs::path& entry) {
    const fs::path partial = fmt::format("{}.{}", entry.string(), getpid());
    std::error_code error;
    fs::create_directories(entry.parent_path(), error);
    fs::copy(result, partial, fs::copy_options::recursive, error);
    if (!error) {
        // This fails if another build has already stored a filled entry, and the partial copy is
        // then dropped.
        fs::rename(partial, entry, error);
    }
    fs::remove_all(partial, error);
}

void Run(const StaleJob& stale, const BakeFolders& folders) {
    const fs::path staging = folders.assets / ".staging" / stale.hash;
    fs::remove_all(staging);
    fs::create_directories(staging);

    const fs::path cached = folders.cache / stale.hash;
    if (!folders.cache.empty() && IsBakedFrom(cached, stale.hash)) {
        fs::copy(cached, staging, fs::copy_options::recursive);
    } else {
        fmt::print("Baking {}\n", stale.job.name);
        stale.job.bake(staging);
        // Written only after the bake returns, so a bake that throws leaves nothing marked as
        // finished.
        WriteFile(staging / kHashFile, stale.hash);
        if (!folders.cache.empty()) {
            StoreInCache(staging, cached);
        }
    }
    // A rename cannot replace a filled folder, so the old result goes first, but only once the new
    // one is complete.
    fs::remove_all(stale.output);
    fs::rename(staging, stale.output);
}

}  // namespace

bool Bake(std::span<const Baker> bakers, const BakeFolders& folders) {
    std::vector<StaleJob> stale;
    for (const Baker& baker : bakers) {
        CollectStaleJobs(baker, folders, stale);
    }

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // With three stale jobs, the workers draw 0, 1 and 2 between them, and each stops at its
        // first index of 3 or more.
        for (std::size_t index = next++; index < stale.size(); index = next++) {
            try {
                Run(stale[index], folders);
            } catch (const std::exception& error) {
                fmt::print(stderr, "error: baking {}: {}\n", stale[index].job.name, error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::jthread> workers;
    // The core count may be reported as 0, hence at least one worker; with nothing stale, none
    // starts.
    while (workers.size() < std::min<std::size_t>(stale.size(), std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back(work);
    }
    // Destroying a jthread joins it, so all jobs have ended before staging is removed and the
    // outcome read.
    workers.clear();

    fs::remove_all(folders.assets / ".staging");
    return succeeded;
}

}  // namespace Tandwick
