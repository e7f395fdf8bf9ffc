#include "bake/Bakery.h"

#include "engine/base/Files.h"
#include "engine/data/Formats.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace throng {

namespace {

namespace fs = std::filesystem;

struct Job {
    const Baker* Maker = nullptr;
    fs::path Recipe;
    fs::path Output;
    std::string Error;
};

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<Job> FindJobs(std::span<const Baker> bakers, const BakeOptions& options) {
    std::vector<Job> jobs;
    for (const fs::path& file : FilesBelow(options.Recipes)) {
        const auto baker = std::ranges::find(bakers, file.extension().string(), &Baker::RecipeExtension);
        if (baker == bakers.end())
            continue;
        fs::path output = options.Output / file.lexically_relative(options.Recipes);
        jobs.push_back({&*baker, file, output.replace_extension(baker->OutputExtension)});
    }
    return jobs;
}

int RemoveOrphans(std::span<const Baker> bakers, std::span<const Job> jobs, const fs::path& folder) {
    std::set<fs::path> wanted;
    for (const Job& job : jobs)
        wanted.insert(job.Output);

    int removed = 0;
    for (const fs::path& file : FilesBelow(folder)) {
        const bool isBaked = std::ranges::count(bakers, file.extension().string(), &Baker::OutputExtension) > 0;
        if (isBaked && !wanted.contains(file))
            removed += fs::remove(file);
    }
    return removed;
}

bool IsUpToDate(const Job& job, const BakeOptions& options) {
    return fs::exists(job.Output) &&
           fs::last_write_time(job.Output) > std::max(fs::last_write_time(job.Recipe), options.BakersChanged);
}

void Run(Job& job) {
    try {
        // An interrupted build must not leave half a file that looks up to date.
        const fs::path unfinished = fs::path(job.Output) += ".unfinished";
        WriteFile(unfinished, job.Maker->Bake(ReadYamlFile(job.Recipe)));
        fs::rename(unfinished, job.Output);
    } catch (const DataError& error) {
        job.Error = error.what();
    } catch (const std::exception& error) {
        job.Error = job.Recipe.string() + ": " + error.what();
    }
    if (std::error_code ignored; !job.Error.empty())
        fs::remove(job.Output, ignored);
}

void RunAll(std::span<Job> jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                Run(jobs[i]);
        });
    }
}

}  // namespace

BakeReport BakeFolder(std::span<const Baker> bakers, const BakeOptions& options) {
    fs::create_directories(options.Output);
    std::vector<Job> jobs = FindJobs(bakers, options);
    BakeReport report{.Removed = RemoveOrphans(bakers, jobs, options.Output)};

    std::erase_if(jobs, [&](const Job& job) { return IsUpToDate(job, options); });
    RunAll(jobs);
    for (const Job& job : jobs) {
        if (job.Error.empty())
            ++report.Baked;
        else
            report.Errors.push_back(job.Error);
    }
    return report;
}

}  // namespace throng
