/*
 * Writes department, person and reader files, reads them over a known company, and compares the
 * merged register or the error text. ReadRegisterFiles starts from the register passed in and
 * applies the rows by id, so what no row mentions stays as it was. The tests of errors and limits
 * first lay down sound files with WriteRegisterFiles and then replace the ones they examine, which
 * keeps other files from causing the result.
 */
#include "Pellucor/RegisterFiles.h"

#include "support/Company.h"
#include "support/SiteTest.h"

using namespace Pellucor;
using namespace Testing;
using namespace std::string_literals;

namespace {

// Four columns, so a row that leaves deleted empty still ends with a comma, as in "a,acme,A,";
// without it the row has three fields and is refused.
const std::string DepartmentsHeader = "id,parent_id,name,deleted\n";
const std::string PersonsHeader = "id,department_id,job_number,name,gender,designation,joined,deleted\n";

using RegisterFiles = CSiteTest;

// The repeating constructor of std::string takes a single byte, which is not enough for "é": 301
// of them are 602 bytes in UTF-8.
std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int time = 0; time < times; ++time)
        repeated += text;
    return repeated;
}

TEST_F(RegisterFiles, RowsAddReplaceAndDeleteWhileMissingRowsStay)
{
    // One file holds several things a reader must accept: a byte order mark, reordered columns,
    // the unknown column "floor", CRLF, doubled quotation marks, a line break inside quotes, a
    // blank line and a last row without a line break.
    WriteFile(SitePath("departments.csv"), "\xEF\xBB\xBFname,floor,id,parent_id,deleted\r\n"
                                           "\"Stores, \"\"North\"\"\r\nWing\",2,stores,plant,\r\n"
                                           "\r\n"
                                           ",,night,,yes");
    // Deleting "night" works here because the row for dan moves him to "stores" in the same read;
    // a department that still holds someone after the merge is refused, as the next test shows.
    // Deleting an id that does not exist is no error.
    WriteFile(SitePath("persons.csv"), PersonsHeader + "dan,stores,007,Dan Müller,M,Driver,2024-05-06,no\n"
                                                       "bob,,,,,,,yes\n"
                                                       "never-known,,,,,,,yes\n");
    WriteFile(SitePath("readers.csv"), "id,device,name\n");

    Register expected = SmallCompany();
    expected.Departments.back() = {"stores", "plant", "Stores, \"North\"\r\nWing"};
    expected.Persons.back() = {"dan",   "Dan Müller", "stores", "007", corvane::PersonGender::Male, At("2024-05-06"),
                               "Driver"};
    expected.Persons.erase(expected.Persons.begin() + 1);
    EXPECT_EQ(ReadRegisterFiles(SmallCompany()), expected);

    // The spaces around the id and the members left at their defaults have to survive writing and
    // reading. Before the first write there is no accepted register, hence std::nullopt.
    expected.Persons.front() = {.ID = " padded ", .Name = "Unknown", .DepartmentID = "acme"};
    EXPECT_EQ(ReadAcceptedRegister(), std::nullopt);
    WriteAcceptedRegister(expected);
    EXPECT_EQ(ReadAcceptedRegister(), expected);
}

TEST_F(RegisterFiles, ABadFileIsRefusedWithItsLineAndReason)
{
    // Limits count characters, and length is checked before the id is looked up: 64 times "é", 128
    // bytes, gets as far as "unknown department", while 65 is too long. The bytes refused as not
    // UTF-8 are a lone Latin-1 letter, an overlong form and an encoded surrogate.
    const struct
    {
        const char* File;
        // A std::string, as one content holds a NUL byte that would cut a C string short.
        std::string Content;
        const char* Error;
    } cases[] = {
        {"departments.csv", "", "departments.csv: the header line is missing"},
        {"departments.csv", "id,name\n", "line 1: the column \"parent_id\" is missing"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\"x,\n", "line 2: a quotation mark is out of place"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A,\n", "line 2: a quotation mark is not closed"},
        {"departments.csv", DepartmentsHeader + "a,acme,A,\nb,acme,\"B,\nc,acme,C,\n",
         "line 3: a quotation mark is not closed"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\nA\",\"B\nc,acme,C,\n",
         "line 3: a quotation mark is not closed"},
        {"departments.csv", DepartmentsHeader + "a,acme,M\xFCller,\n", "line 2: the text is not UTF-8"},
        {"departments.csv", DepartmentsHeader + "a,acme,\xE0\x80\x80,\n", "line 2: the text is not UTF-8"},
        {"departments.csv", DepartmentsHeader + "a,acme,\xED\xA0\x80,\n", "line 2: the text is not UTF-8"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\nA\0\",\n"s, "line 3: the text holds a NUL byte"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\nA\"\n", "line 2: 3 fields where the header has 4"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\nA\",,\n", "line 2: more fields than the 4 of the header"},
        {"departments.csv", DepartmentsHeader + std::string(65, 'x') + ",,,yes\n" + std::string(65, 'x') + ",,,yes\n",
         "line 2: the id must have"},
        {"departments.csv", DepartmentsHeader + "a,acme,\"A\nA\",\na,acme,B,\n", "line 4: the id \"a\" appears twice"},
        {"departments.csv", DepartmentsHeader + std::string(65, 'a') + ",acme,A,\n", "line 2: the id must have"},
        {"departments.csv", DepartmentsHeader + "a,lost,A,\n", "line 2: unknown department \"lost\""},
        {"departments.csv", DepartmentsHeader + "a,,A,\n", "line 2: a second department without a parent"},
        {"departments.csv", DepartmentsHeader + "plant,night,Plant,\n",
         "line 2: the parents of \"plant\" form a cycle"},
        {"departments.csv", DepartmentsHeader + "plant,,,yes\n",
         "line 2: \"plant\" is deleted but still holds \"night\""},
        {"departments.csv", DepartmentsHeader + "night,,,yes\n",
         "line 2: \"night\" is deleted but still holds \"dan\""},
        {"persons.csv", PersonsHeader + "eve,lost,5,Eve,F,,2024-05-06,\n", "persons.csv, line 2: unknown department"},
        {"persons.csv", PersonsHeader + "eve,acme,5,Eve,W,,2024-05-06,\n", "line 2: the gender"},
        {"persons.csv", PersonsHeader + "eve,acme,5,Eve,F,,2024-02-30,\n", "line 2: the joining date"},
        {"departments.csv", DepartmentsHeader + "a,acme," + std::string(301, 'A') + ",\n",
         "line 2: the name has more than 300 characters"},
        {"persons.csv", PersonsHeader + "eve,acme," + std::string(301, '5') + ",Eve,F,,2024-05-06,\n",
         "line 2: the job number has more than 300 characters"},
        {"persons.csv", PersonsHeader + "eve,acme,5,Eve,F," + Repeated("\u00E9", 301) + ",2024-05-06,\n",
         "line 2: the designation has more than 300 characters"},
        {"readers.csv", "id,device,name\ngate," + std::string(301, 'D') + ",Gate\n",
         "readers.csv, line 2: the device has more than 300 characters"},
        {"departments.csv", DepartmentsHeader + "a," + std::string(65, 'p') + ",A,\n",
         "line 2: the parent_id has more than 64 characters"},
        {"persons.csv", PersonsHeader + "eve," + Repeated("\u00E9", 65) + ",5,Eve,F,,2024-05-06,\n",
         "persons.csv, line 2: the department_id has more than 64 characters"},
        {"persons.csv", PersonsHeader + "eve," + Repeated("\u00E9", 64) + ",5,Eve,F,,2024-05-06,\n",
         "persons.csv, line 2: unknown department"},
    };
    for (const auto& [file, content, error] : cases) {
        // Rewrites all the files, so the bad one from the row before cannot cause the error.
        WriteRegisterFiles(SmallCompany());
        WriteFile(SitePath(file), content);
        EXPECT_THAT([] { ReadRegisterFiles(SmallCompany()); },
                    testing::ThrowsMessage<CFileError>(testing::HasSubstr(error)));
    }
}

TEST_F(RegisterFiles, TheHeaderLimitCountsTheHeadersOwnBytesWhicheverItsLineBreak)
{
    const struct
    {
        std::size_t Bytes;
        const char* LineBreak;
        bool IsTaken;
    } cases[] = {
        {65536, "\n", true},
        {65536, "\r\n", true},
        {65537, "\n", false},
        {65537, "\r\n", false},
    };
    const std::string names = "id,device,name,";
    for (const auto& [bytes, lineBreak, isTaken] : cases) {
        SCOPED_TRACE(testing::Message() << bytes << (lineBreak[0] == '\r' ? " CRLF" : " LF"));
        WriteRegisterFiles(SmallCompany());
        // The names take 15 bytes, so 65521 times "x" bring the header to 65536; neither byte of a
        // CRLF counts. The x's name a fourth, unknown column, for which the row's last comma
        // supplies an empty field.
        WriteFile(SitePath("readers.csv"),
                  names + std::string(bytes - names.size(), 'x') + lineBreak + "gate,Main,Gate," + lineBreak);
        if (isTaken) {
            EXPECT_NO_THROW(ReadRegisterFiles(SmallCompany()));
        } else {
            EXPECT_THAT([] { ReadRegisterFiles(SmallCompany()); },
                        testing::ThrowsMessage<CFileError>(testing::HasSubstr(
                            "readers.csv, line 1: the header is longer than the 65536 bytes that it may have")));
        }
    }
}

TEST_F(RegisterFiles, TextsOfThreeHundredCharactersAreTakenWhateverTheirBytes)
{
    WriteRegisterFiles(SmallCompany());
    // 299 characters of two bytes and one of three make 601 bytes in 300 characters, which a limit
    // on bytes would refuse.
    const std::string name = Repeated("\u00E9", 299) + "\u20AC";
    // Department "a" is new in this read, and eve's row in the other file already refers to it.
    WriteFile(SitePath("departments.csv"), DepartmentsHeader + "a,acme,\"" + name + "\",\n");
    WriteFile(SitePath("persons.csv"),
              PersonsHeader + "eve,a," + std::string(300, '5') + "," + name + ",F," + name + ",2024-05-06,\n");
    const Register company = ReadRegisterFiles(SmallCompany());
    const auto department = std::ranges::find(company.Departments, "a", &corvane::DepartmentInfo::ID);
    ASSERT_NE(department, company.Departments.end());
    EXPECT_EQ(department->Name, name);
    const auto eve = std::ranges::find(company.Persons, "eve", &corvane::PersonInfo::ID);
    ASSERT_NE(eve, company.Persons.end());
    EXPECT_EQ(eve->Name, name);
    EXPECT_EQ(eve->Designation, name);
    EXPECT_EQ(eve->JobNumber.size(), 300U);
}

} // namespace
