CREATE TABLE "vade" (
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "nfam" BIGINT DEFAULT 0,
  "nfil" VARCHAR(254) DEFAULT '',
  "tn" VARCHAR(254) DEFAULT '',
  "his" SMALLINT DEFAULT 0,
  "datt0" VARCHAR(10) DEFAULT '',
  "datizm0" VARCHAR(19) DEFAULT '',
  "polizm" VARCHAR(254) DEFAULT '',
  "user1" VARCHAR(254) DEFAULT '',
  "levv" VARCHAR(254) DEFAULT '',
  "zap" SMALLINT DEFAULT 0,
  "vibex" SMALLINT DEFAULT 0,
  "pornom" BIGINT DEFAULT 0,
  "kl2" SMALLINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "kl1" NUMERIC(15,2) DEFAULT 0,
  "kf" NUMERIC(15,2) DEFAULT 0,
  "org" NUMERIC(15,2) DEFAULT 0,
  "kodgrafik" NUMERIC(15,2) DEFAULT 0,
  "family" VARCHAR(254) DEFAULT '',
  "name" VARCHAR(254) DEFAULT '',
  "name1" VARCHAR(254) DEFAULT '',
  "dfam" VARCHAR(254) DEFAULT '',
  "pol" VARCHAR(254) DEFAULT '',
  "rpad" VARCHAR(254) DEFAULT '',
  "dpad" VARCHAR(254) DEFAULT '',
  "vpadeg" VARCHAR(254) DEFAULT '',
  "tpadeg" VARCHAR(254) DEFAULT '',
  "predfio" VARCHAR(254) DEFAULT '',
  "spod" VARCHAR(254) DEFAULT '',
  "nspod" VARCHAR(254) DEFAULT '',
  "rodot" VARCHAR(254) DEFAULT '',
  "dodot" VARCHAR(254) DEFAULT '',
  "vinotd" VARCHAR(254) DEFAULT '',
  "tvorotd" VARCHAR(254) DEFAULT '',
  "predotd" VARCHAR(254) DEFAULT '',
  "doltru" VARCHAR(254) DEFAULT '',
  "ndoltru" VARCHAR(254) DEFAULT '',
  "roddolsh" VARCHAR(254) DEFAULT '',
  "datdolsh" VARCHAR(254) DEFAULT '',
  "vindolsh" VARCHAR(254) DEFAULT '',
  "tvordolsh" VARCHAR(254) DEFAULT '',
  "preddolsh" VARCHAR(254) DEFAULT '',
  "nacho" SMALLINT DEFAULT 0,
  "tmrtru" VARCHAR(254) DEFAULT '',
  "merab" VARCHAR(254) DEFAULT '',
  "kvalikat" VARCHAR(254) DEFAULT '',
  "dattru0" VARCHAR(10) DEFAULT '',
  "dztk0" VARCHAR(10) DEFAULT '',
  "ndtru" VARCHAR(254) DEFAULT '',
  "sdtru0" VARCHAR(10) DEFAULT '',
  "nprtru" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  "hara" VARCHAR(254) DEFAULT '',
  "reshim" VARCHAR(254) DEFAULT '',
  "prodol" VARCHAR(254) DEFAULT '',
  "ispit" BIGINT DEFAULT 0,
  "osnov" VARCHAR(254) DEFAULT '',
  "razr" VARCHAR(254) DEFAULT '',
  "dlitop" VARCHAR(254) DEFAULT '',
  "buka" VARCHAR(254) DEFAULT '',
  "usltrud" TEXT DEFAULT '',
  "objaz" TEXT DEFAULT '',
  "prof" VARCHAR(254) DEFAULT '',
  "perdol" VARCHAR(254) DEFAULT '',
  "perot" VARCHAR(254) DEFAULT '',
  "perokl" NUMERIC(15,2) DEFAULT 0,
  "pernad" NUMERIC(15,2) DEFAULT 0,
  "oklnach" SMALLINT DEFAULT 0,
  "okl" NUMERIC(13,2) DEFAULT 0,
  "dokl" NUMERIC(9,3) DEFAULT 0,
  "stv" VARCHAR(254) DEFAULT '',
  "nadpro" NUMERIC(13,2) DEFAULT 0,
  "nadrub" NUMERIC(13,2) DEFAULT 0,
  "nadpro1" NUMERIC(13,2) DEFAULT 0,
  "nadpro2" NUMERIC(13,2) DEFAULT 0,
  "upr" NUMERIC(13,2) DEFAULT 0,
  "npnd" NUMERIC(13,2) DEFAULT 0,
  "chepriz" NUMERIC(13,2) DEFAULT 0,
  "nadrub1" NUMERIC(15,2) DEFAULT 0,
  "nadrub2" NUMERIC(15,2) DEFAULT 0,
  "kat" NUMERIC(15,2) DEFAULT 0,
  "dpnd" NUMERIC(15,2) DEFAULT 0,
  "chepridol" NUMERIC(15,2) DEFAULT 0,
  "itogo" NUMERIC(13,2) DEFAULT 0,
  "ktu" NUMERIC(13,2) DEFAULT 0,
  "duvol0" VARCHAR(10) DEFAULT '',
  "kluvol" SMALLINT DEFAULT 0,
  "dapruv0" VARCHAR(10) DEFAULT '',
  "npruvol" VARCHAR(254) DEFAULT '',
  "osuvol" VARCHAR(254) DEFAULT '',
  "osuvol1" VARCHAR(254) DEFAULT '',
  "nosuvol" VARCHAR(254) DEFAULT '',
  "staob" VARCHAR(254) DEFAULT '',
  "stamsm" VARCHAR(254) DEFAULT '',
  "stanep" VARCHAR(254) DEFAULT '',
  "ifin" VARCHAR(254) DEFAULT '',
  "nprz" VARCHAR(254) DEFAULT '',
  "stg10" VARCHAR(10) DEFAULT '',
  "stg0" VARCHAR(10) DEFAULT '',
  "stg20" VARCHAR(10) DEFAULT '',
  "dattesz0" VARCHAR(10) DEFAULT '',
  "koef0" NUMERIC(5,2) DEFAULT 0,
  "pps" SMALLINT DEFAULT 0,
  "mns" SMALLINT DEFAULT 0,
  "datt10" VARCHAR(10) DEFAULT '',
  "otsdat0" VARCHAR(10) DEFAULT '',
  "podat0" VARCHAR(10) DEFAULT '',
  "drosh0" VARCHAR(10) DEFAULT '',
  "mrosh" VARCHAR(254) DEFAULT '',
  "grash" VARCHAR(254) DEFAULT '',
  "naz" VARCHAR(254) DEFAULT '',
  "sempol" VARCHAR(254) DEFAULT '',
  "nsempol" VARCHAR(254) DEFAULT '',
  "inn" VARCHAR(12) DEFAULT '',
  "npens" VARCHAR(14) DEFAULT '',
  "medpolis" VARCHAR(254) DEFAULT '',
  "tel" VARCHAR(254) DEFAULT '',
  "tel1" VARCHAR(254) DEFAULT '',
  "mob" VARCHAR(254) DEFAULT '',
  "dtel" VARCHAR(254) DEFAULT '',
  "email" VARCHAR(254) DEFAULT '',
  "www" VARCHAR(254) DEFAULT '',
  "kab" VARCHAR(254) DEFAULT '',
  "serpas" VARCHAR(254) DEFAULT '',
  "npas" VARCHAR(254) DEFAULT '',
  "vorg" VARCHAR(254) DEFAULT '',
  "kodp" VARCHAR(254) DEFAULT '',
  "dpas0" VARCHAR(10) DEFAULT '',
  "dprz0" VARCHAR(10) DEFAULT '',
  "serz" VARCHAR(254) DEFAULT '',
  "nzpas" VARCHAR(254) DEFAULT '',
  "vorgz" VARCHAR(254) DEFAULT '',
  "dzpas0" VARCHAR(10) DEFAULT '',
  "srokzp0" VARCHAR(10) DEFAULT '',
  "voditser" VARCHAR(254) DEFAULT '',
  "voditnom" VARCHAR(254) DEFAULT '',
  "voditpo0" VARCHAR(10) DEFAULT '',
  "serpat" VARCHAR(254) DEFAULT '',
  "nompat" VARCHAR(254) DEFAULT '',
  "patsrok0" VARCHAR(10) DEFAULT '',
  "datareg0" VARCHAR(10) DEFAULT '',
  "regsrok0" VARCHAR(10) DEFAULT '',
  "spezva" VARCHAR(254) DEFAULT '',
  "predel" VARCHAR(254) DEFAULT '',
  "mregind" VARCHAR(254) DEFAULT '',
  "mreggor" VARCHAR(254) DEFAULT '',
  "mregul" VARCHAR(254) DEFAULT '',
  "mregdom" VARCHAR(254) DEFAULT '',
  "mregkor" VARCHAR(254) DEFAULT '',
  "mregkv" VARCHAR(254) DEFAULT '',
  "nsu" VARCHAR(254) DEFAULT '',
  "ssu" VARCHAR(254) DEFAULT '',
  "mproind" VARCHAR(254) DEFAULT '',
  "mprogor" VARCHAR(254) DEFAULT '',
  "mproul" VARCHAR(254) DEFAULT '',
  "mprodom" VARCHAR(254) DEFAULT '',
  "mprokor" VARCHAR(254) DEFAULT '',
  "mprokv" VARCHAR(254) DEFAULT '',
  "tipob1" VARCHAR(254) DEFAULT '',
  "tipob2" VARCHAR(254) DEFAULT '',
  "naobd1" VARCHAR(254) DEFAULT '',
  "naobd2" VARCHAR(254) DEFAULT '',
  "sdip1" VARCHAR(254) DEFAULT '',
  "sdip2" VARCHAR(254) DEFAULT '',
  "ndip1" VARCHAR(254) DEFAULT '',
  "ndip2" VARCHAR(254) DEFAULT '',
  "namdip1" VARCHAR(254) DEFAULT '',
  "namdip2" VARCHAR(254) DEFAULT '',
  "spedip1" VARCHAR(254) DEFAULT '',
  "spedip2" VARCHAR(254) DEFAULT '',
  "kvdip1" VARCHAR(254) DEFAULT '',
  "kvdip2" VARCHAR(254) DEFAULT '',
  "dokdip10" VARCHAR(10) DEFAULT '',
  "dokdip20" VARCHAR(10) DEFAULT '',
  "nospe1" VARCHAR(254) DEFAULT '',
  "nospe2" VARCHAR(254) DEFAULT '',
  "nospe3" VARCHAR(254) DEFAULT '',
  "namstep" VARCHAR(254) DEFAULT '',
  "nstep" VARCHAR(254) DEFAULT '',
  "orgstep" VARCHAR(254) DEFAULT '',
  "nauch" VARCHAR(254) DEFAULT '',
  "datstep0" VARCHAR(10) DEFAULT '',
  "uchstep" VARCHAR(254) DEFAULT '',
  "voikat" VARCHAR(254) DEFAULT '',
  "voizv" VARCHAR(254) DEFAULT '',
  "voisost" VARCHAR(254) DEFAULT '',
  "vus" VARCHAR(254) DEFAULT '',
  "voivus" VARCHAR(254) DEFAULT '',
  "voigod" VARCHAR(254) DEFAULT '',
  "naimkomi" VARCHAR(254) DEFAULT '',
  "obuch" VARCHAR(254) DEFAULT '',
  "speuch" VARCHAR(254) DEFAULT '',
  "snat" VARCHAR(254) DEFAULT '',
  "dopsv" VARCHAR(254) DEFAULT '',
  "pdf1" VARCHAR(254) DEFAULT '',
  "pdf2" VARCHAR(254) DEFAULT '',
  "pdf3" VARCHAR(254) DEFAULT '',
  "pdf4" VARCHAR(254) DEFAULT '',
  "pdf5" VARCHAR(254) DEFAULT '',
  "lastshab" VARCHAR(254) DEFAULT '',
  "lastshab1" VARCHAR(254) DEFAULT '',
  "lastshab2" VARCHAR(254) DEFAULT '',
  "lastshab3" VARCHAR(254) DEFAULT '',
  "lastshab4" VARCHAR(254) DEFAULT '',
  "lastshab5" VARCHAR(254) DEFAULT '',
  "lastshab6" VARCHAR(254) DEFAULT '',
  "lastshab7" VARCHAR(254) DEFAULT '',
  "lastshab8" VARCHAR(254) DEFAULT '',
  "lastshab9" VARCHAR(254) DEFAULT '',
  "lastshab80" VARCHAR(254) DEFAULT '',
  "lastshabm" VARCHAR(254) DEFAULT '',
  "lastfile" VARCHAR(254) DEFAULT '',
  "lastfile1" VARCHAR(254) DEFAULT '',
  "lastfile2" VARCHAR(254) DEFAULT '',
  "lastfile3" VARCHAR(254) DEFAULT '',
  "lastfile4" VARCHAR(254) DEFAULT '',
  "lastfile5" VARCHAR(254) DEFAULT '',
  "lastfile6" VARCHAR(254) DEFAULT '',
  "lastfile7" VARCHAR(254) DEFAULT '',
  "lastfile8" VARCHAR(254) DEFAULT '',
  "lastfile9" VARCHAR(254) DEFAULT '',
  "lastfile80" VARCHAR(254) DEFAULT '',
  "lastfilem" VARCHAR(254) DEFAULT '',
  "grafik" VARCHAR(254) DEFAULT '',
  "doldat" VARCHAR(254) DEFAULT '',
  "dolrod" VARCHAR(254) DEFAULT '',
  "otdel" VARCHAR(254) DEFAULT '',
  "foto1" VARCHAR(254) DEFAULT '',
  "tru" VARCHAR(254) DEFAULT '',
  "vkla" VARCHAR(254) DEFAULT '',
  "dopus" VARCHAR(254) DEFAULT '',
  "dopus1" VARCHAR(254) DEFAULT '',
  CONSTRAINT "pk_vade" PRIMARY KEY ("nono")
);

CREATE TABLE "sotrdop" (
  "nfam" BIGINT DEFAULT 0 NOT NULL,
  "statuvol" VARCHAR(254) DEFAULT '',
  "punkt" VARCHAR(254) DEFAULT '',
  "dvodit0" VARCHAR(10) DEFAULT '',
  "katvodit" VARCHAR(254) DEFAULT '',
  "dzasel0" VARCHAR(10) DEFAULT '',
  "vdsnat0" VARCHAR(10) DEFAULT '',
  "vnam" VARCHAR(254) DEFAULT '',
  "vser" VARCHAR(254) DEFAULT '',
  "vnom" VARCHAR(254) DEFAULT '',
  "vkem" VARCHAR(254) DEFAULT '',
  "vdat0" VARCHAR(10) DEFAULT '',
  "instb" VARCHAR(254) DEFAULT '',
  "inspg" VARCHAR(254) DEFAULT '',
  "sdati0" VARCHAR(10) DEFAULT '',
  "datsmenn0" VARCHAR(10) DEFAULT '',
  "sgoda" NUMERIC(15,2) DEFAULT 0,
  "smenna" NUMERIC(15,2) DEFAULT 0,
  "ztru" NUMERIC(15,2) DEFAULT 0,
  "zpredost" NUMERIC(15,2) DEFAULT 0,
  "vred" VARCHAR(254) DEFAULT '',
  "ztrudat0" VARCHAR(10) DEFAULT '',
  "zpredostdat0" VARCHAR(10) DEFAULT '',
  "vdsved0" VARCHAR(10) DEFAULT '',
  "vdsvedu0" VARCHAR(10) DEFAULT '',
  "vnsved" VARCHAR(254) DEFAULT '',
  "vnsvedu" VARCHAR(254) DEFAULT '',
  CONSTRAINT "pk_sotrdop" PRIMARY KEY ("nfam")
);

CREATE TABLE "filesotr" (
  "nom" BIGINT DEFAULT 0 NOT NULL,
  "foto0" BYTEA,
  "pdf10" BYTEA,
  "pdf20" BYTEA,
  "pdf30" BYTEA,
  "pdf40" BYTEA,
  "pdf50" BYTEA,
  "instb0" BYTEA,
  "inspg0" BYTEA,
  CONSTRAINT "pk_filesotr" PRIMARY KEY ("nom")
);

CREATE TABLE "login" (
  "n0" BIGINT DEFAULT 0 NOT NULL,
  "userid" VARCHAR(254) DEFAULT '',
  "password" VARCHAR(254) DEFAULT '',
  "level" VARCHAR(1) DEFAULT '',
  "opis" VARCHAR(254) DEFAULT '',
  "msopen" SMALLINT DEFAULT 0,
  "email" VARCHAR(254) DEFAULT '',
  "email1" VARCHAR(254) DEFAULT '',
  "nepok" SMALLINT DEFAULT 0,
  "podp" VARCHAR(254) DEFAULT '',
  "svov" SMALLINT DEFAULT 0,
  "lastpodr" BIGINT DEFAULT 0,
  "lastpodr1" VARCHAR(254) DEFAULT '',
  CONSTRAINT "pk_login" PRIMARY KEY ("n0")
);

CREATE TABLE "achba" (
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "n0" BIGINT DEFAULT 0,
  "nn" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "vib" SMALLINT DEFAULT 0,
  "vivi" BIGINT DEFAULT 0,
  CONSTRAINT "pk_achba" PRIMARY KEY ("nono")
);

CREATE TABLE "intsta" (
  "nn" BIGINT DEFAULT 0,
  "dat10" VARCHAR(10) DEFAULT '',
  "dat20" VARCHAR(10) DEFAULT '',
  "koef" NUMERIC(15,3) DEFAULT 0,
  "kl" SMALLINT DEFAULT 0,
  "kl1" SMALLINT DEFAULT 0,
  "kl2" SMALLINT DEFAULT 0,
  "kl3" SMALLINT DEFAULT 0,
  "kl4" SMALLINT DEFAULT 0
);

CREATE TABLE "amenfirstnames" (
  "name" VARCHAR(254) DEFAULT '',
  "name1" VARCHAR(254) DEFAULT '',
  "name2" VARCHAR(254) DEFAULT '',
  "name3" VARCHAR(254) DEFAULT '',
  "name4" VARCHAR(254) DEFAULT '',
  "name5" VARCHAR(254) DEFAULT '',
  "sname" VARCHAR(254) DEFAULT '',
  "sname1" VARCHAR(254) DEFAULT '',
  "sname2" VARCHAR(254) DEFAULT '',
  "sname3" VARCHAR(254) DEFAULT '',
  "sname4" VARCHAR(254) DEFAULT '',
  "sname5" VARCHAR(254) DEFAULT '',
  "bname" VARCHAR(254) DEFAULT '',
  "bname1" VARCHAR(254) DEFAULT '',
  "bname2" VARCHAR(254) DEFAULT '',
  "bname3" VARCHAR(254) DEFAULT '',
  "bname4" VARCHAR(254) DEFAULT '',
  "bname5" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "chbas" (
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "nn" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "fulnam" VARCHAR(254) DEFAULT '',
  "gorod" VARCHAR(254) DEFAULT '',
  "adres" VARCHAR(254) DEFAULT '',
  "inn" VARCHAR(254) DEFAULT '',
  "kpp" VARCHAR(254) DEFAULT '',
  "okpo" VARCHAR(254) DEFAULT '',
  "ogrn" VARCHAR(254) DEFAULT '',
  "tel" VARCHAR(254) DEFAULT '',
  "rs" VARCHAR(254) DEFAULT '',
  "bank" VARCHAR(254) DEFAULT '',
  "ks" VARCHAR(254) DEFAULT '',
  "bik" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "dolrod" VARCHAR(254) DEFAULT '',
  "ruk" VARCHAR(254) DEFAULT '',
  "ruk1" VARCHAR(254) DEFAULT '',
  "ruk2" VARCHAR(254) DEFAULT '',
  "rukrod" VARCHAR(254) DEFAULT '',
  "rukrod1" VARCHAR(254) DEFAULT '',
  "rukrod2" VARCHAR(254) DEFAULT '',
  "kadr" VARCHAR(254) DEFAULT '',
  "dkadr" VARCHAR(254) DEFAULT '',
  "buh" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "tabn" SMALLINT DEFAULT 0,
  "tabno" BIGINT DEFAULT 0,
  "nompri" BIGINT DEFAULT 0,
  "prefpri1" VARCHAR(254) DEFAULT '',
  "prefpri2" VARCHAR(254) DEFAULT '',
  "nompri1" BIGINT DEFAULT 0,
  "prefpri3" VARCHAR(254) DEFAULT '',
  "prefpri4" VARCHAR(254) DEFAULT '',
  "nomdog" BIGINT DEFAULT 0,
  "prefdog1" VARCHAR(254) DEFAULT '',
  "prefdog2" VARCHAR(254) DEFAULT '',
  CONSTRAINT "pk_chbas" PRIMARY KEY ("nono")
);

CREATE TABLE "chtek" (
  "nn" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "fulnam" VARCHAR(254) DEFAULT '',
  "gorod" VARCHAR(254) DEFAULT '',
  "adres" VARCHAR(254) DEFAULT '',
  "inn" VARCHAR(254) DEFAULT '',
  "kpp" VARCHAR(254) DEFAULT '',
  "okpo" VARCHAR(254) DEFAULT '',
  "ogrn" VARCHAR(254) DEFAULT '',
  "tel" VARCHAR(254) DEFAULT '',
  "rs" VARCHAR(254) DEFAULT '',
  "bank" VARCHAR(254) DEFAULT '',
  "ks" VARCHAR(254) DEFAULT '',
  "bik" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "dolrod" VARCHAR(254) DEFAULT '',
  "ruk" VARCHAR(254) DEFAULT '',
  "ruk1" VARCHAR(254) DEFAULT '',
  "ruk2" VARCHAR(254) DEFAULT '',
  "rukrod" VARCHAR(254) DEFAULT '',
  "rukrod1" VARCHAR(254) DEFAULT '',
  "rukrod2" VARCHAR(254) DEFAULT '',
  "kadr" VARCHAR(254) DEFAULT '',
  "dkadr" VARCHAR(254) DEFAULT '',
  "buh" VARCHAR(254) DEFAULT '',
  "regpfr" VARCHAR(254) DEFAULT '',
  "terpfr" VARCHAR(254) DEFAULT '',
  "predpfr" VARCHAR(254) DEFAULT '',
  "prednam" VARCHAR(254) DEFAULT '',
  "predinn" VARCHAR(254) DEFAULT '',
  "predkpp" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "nast" (
  "kl" SMALLINT DEFAULT 0,
  "pernap" SMALLINT DEFAULT 0,
  "kl1" SMALLINT DEFAULT 0,
  "vima" SMALLINT DEFAULT 0,
  "kl9" SMALLINT DEFAULT 0,
  "kl4" SMALLINT DEFAULT 0,
  "kl3" SMALLINT DEFAULT 0,
  "kl10" SMALLINT DEFAULT 0,
  "kl11" SMALLINT DEFAULT 0,
  "podrosys" SMALLINT DEFAULT 0,
  "lokraz" SMALLINT DEFAULT 0,
  "sta" SMALLINT DEFAULT 0,
  "stst" SMALLINT DEFAULT 0,
  "avtopri" SMALLINT DEFAULT 0,
  "kom" SMALLINT DEFAULT 0,
  "pokgen" SMALLINT DEFAULT 0,
  "ddt" SMALLINT DEFAULT 0,
  "dadata" VARCHAR(254) DEFAULT '',
  "grif" VARCHAR(254) DEFAULT '',
  "svtt" BIGINT DEFAULT 0,
  "svtt98" BIGINT DEFAULT 0,
  "svttab" BIGINT DEFAULT 0,
  "milot" VARCHAR(254) DEFAULT '',
  "smtp" VARCHAR(254) DEFAULT '',
  "indmil" SMALLINT DEFAULT 0,
  "ssl" SMALLINT DEFAULT 0,
  "autent" SMALLINT DEFAULT 0,
  "netpred" SMALLINT DEFAULT 0,
  "avtodo" SMALLINT DEFAULT 0,
  "svet" VARCHAR(254) DEFAULT '',
  "star" VARCHAR(254) DEFAULT '',
  "ochs" SMALLINT DEFAULT 0,
  "ochs1" BIGINT DEFAULT 0,
  "otpusk" SMALLINT DEFAULT 0,
  "sotras" NUMERIC(15,2) DEFAULT 0
);

CREATE TABLE "opomed" (
  "kl" SMALLINT DEFAULT 0,
  "za" BIGINT DEFAULT 0,
  "kl1" SMALLINT DEFAULT 0,
  "za1" BIGINT DEFAULT 0,
  "kl2" SMALLINT DEFAULT 0,
  "za2" BIGINT DEFAULT 0,
  "kl3" SMALLINT DEFAULT 0,
  "za3" BIGINT DEFAULT 0,
  "kl4" SMALLINT DEFAULT 0,
  "za4" BIGINT DEFAULT 0,
  "kl5" SMALLINT DEFAULT 0,
  "za5" BIGINT DEFAULT 0,
  "kl6" SMALLINT DEFAULT 0,
  "za6" BIGINT DEFAULT 0,
  "kl7" SMALLINT DEFAULT 0,
  "za7" BIGINT DEFAULT 0
);

CREATE TABLE "nap" (
  "kl" SMALLINT DEFAULT 0,
  "kol" BIGINT DEFAULT 0,
  "kl1" SMALLINT DEFAULT 0,
  "kol1" BIGINT DEFAULT 0,
  "kl2" SMALLINT DEFAULT 0,
  "kol2" BIGINT DEFAULT 0,
  "kl3" SMALLINT DEFAULT 0,
  "kol3" BIGINT DEFAULT 0,
  "kl4" SMALLINT DEFAULT 0,
  "kol4" BIGINT DEFAULT 0,
  "kl5" SMALLINT DEFAULT 0,
  "kol5" BIGINT DEFAULT 0
);

CREATE TABLE "dnrol" (
  "mes" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "ldds" (
  "dd" VARCHAR(10) DEFAULT ''
);

CREATE TABLE "kff" (
  "kf" SMALLINT DEFAULT 0,
  "kf1" SMALLINT DEFAULT 0
);

CREATE TABLE "namnad" (
  "nam1" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "oboz" (
  "aboz1" VARCHAR(254) DEFAULT '',
  "aboz2" VARCHAR(254) DEFAULT '',
  "aboz3" VARCHAR(254) DEFAULT '',
  "aboz4" VARCHAR(254) DEFAULT '',
  "aboz5" VARCHAR(254) DEFAULT '',
  "aboz6" VARCHAR(254) DEFAULT '',
  "aboz7" VARCHAR(254) DEFAULT '',
  "aboz8" VARCHAR(254) DEFAULT '',
  "aboz9" VARCHAR(254) DEFAULT '',
  "aboz10" VARCHAR(254) DEFAULT '',
  "aboz11" VARCHAR(254) DEFAULT '',
  "aboz12" VARCHAR(254) DEFAULT '',
  "aboz13" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "znap1" (
  "nn" SMALLINT DEFAULT 0
);

CREATE TABLE "videos" (
  "n1" VARCHAR(254) DEFAULT '',
  "n2" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "semja" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "who" VARCHAR(254) DEFAULT '',
  "fam" VARCHAR(254) DEFAULT '',
  "nam1" VARCHAR(254) DEFAULT '',
  "nam2" VARCHAR(254) DEFAULT '',
  "drosh0" VARCHAR(10) DEFAULT '',
  "grosh" VARCHAR(254) DEFAULT '',
  "mrab" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_semja" PRIMARY KEY ("nono")
);

CREATE TABLE "dolsh" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "ndol" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "dnaz0" VARCHAR(10) DEFAULT '',
  "npri" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_dolsh" PRIMARY KEY ("nono")
);

CREATE TABLE "attest" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svatt" VARCHAR(254) DEFAULT '',
  "datat0" VARCHAR(10) DEFAULT '',
  "reshkom" VARCHAR(254) DEFAULT '',
  "ndoc" VARCHAR(254) DEFAULT '',
  "datdoc0" VARCHAR(10) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "srok0" VARCHAR(10) DEFAULT '',
  "ned" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_attest" PRIMARY KEY ("nono")
);

CREATE TABLE "povkv" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svedpov" VARCHAR(254) DEFAULT '',
  "sdat0" VARCHAR(10) DEFAULT '',
  "datpov0" VARCHAR(10) DEFAULT '',
  "vidpov" VARCHAR(254) DEFAULT '',
  "namuch" VARCHAR(254) DEFAULT '',
  "viddoc" VARCHAR(254) DEFAULT '',
  "nom" VARCHAR(254) DEFAULT '',
  "datt0" VARCHAR(10) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "datoksv0" VARCHAR(10) DEFAULT '',
  "zak" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "sot" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_povkv" PRIMARY KEY ("nono")
);

CREATE TABLE "perepod" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "datt0" VARCHAR(10) DEFAULT '',
  "datpere0" VARCHAR(10) DEFAULT '',
  "svpere" VARCHAR(254) DEFAULT '',
  "vidpere" VARCHAR(254) DEFAULT '',
  "namuch" VARCHAR(254) DEFAULT '',
  "viddoc" VARCHAR(254) DEFAULT '',
  "nomer" VARCHAR(254) DEFAULT '',
  "datta0" VARCHAR(10) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "datoksv0" VARCHAR(10) DEFAULT '',
  "zak" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "sot" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_perepod" PRIMARY KEY ("nono")
);

CREATE TABLE "matot" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svmat" VARCHAR(254) DEFAULT '',
  "ndog" VARCHAR(254) DEFAULT '',
  "datzak0" VARCHAR(10) DEFAULT '',
  "rab" VARCHAR(254) DEFAULT '',
  "svaz" VARCHAR(254) DEFAULT '',
  "cen" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_matot" PRIMARY KEY ("nono")
);

CREATE TABLE "otpusk1" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "n0" BIGINT DEFAULT 0,
  "vidot" VARCHAR(254) DEFAULT '',
  "neop" SMALLINT DEFAULT 0,
  "nach0" VARCHAR(10) DEFAULT '',
  "koldn" BIGINT DEFAULT 0,
  "dopot" BIGINT DEFAULT 0,
  "vsego" BIGINT DEFAULT 0,
  "okonch0" VARCHAR(10) DEFAULT '',
  "period10" VARCHAR(10) DEFAULT '',
  "period20" VARCHAR(10) DEFAULT '',
  "plus" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  "dop3" VARCHAR(254) DEFAULT '',
  "neop1" SMALLINT DEFAULT 0,
  "dop2" VARCHAR(254) DEFAULT '',
  "godop" NUMERIC(15,2) DEFAULT 0,
  "dop1" VARCHAR(254) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "ned" SMALLINT DEFAULT 0,
  "pmm10" VARCHAR(10) DEFAULT '',
  "pmm20" VARCHAR(10) DEFAULT '',
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "npri" VARCHAR(254) DEFAULT '',
  "cheot" VARCHAR(254) DEFAULT '',
  "fio" VARCHAR(254) DEFAULT '',
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_otpusk1" PRIMARY KEY ("nono")
);

CREATE TABLE "poosh" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svpoosh" TEXT DEFAULT '',
  "vidpoosh" VARCHAR(254) DEFAULT '',
  "datpoo0" VARCHAR(10) DEFAULT '',
  "ndoc" VARCHAR(254) DEFAULT '',
  "kl" BIGINT DEFAULT 0,
  "osnov" VARCHAR(254) DEFAULT '',
  "summ" NUMERIC(13,2) DEFAULT 0,
  "n0" BIGINT DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "vibsem" BIGINT DEFAULT 0,
  "pornom" BIGINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_poosh" PRIMARY KEY ("nono")
);

CREATE TABLE "vsiska" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svvsi" VARCHAR(254) DEFAULT '',
  "vidvsi" VARCHAR(254) DEFAULT '',
  "datvsi0" VARCHAR(10) DEFAULT '',
  "ndoc" VARCHAR(254) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "prich" VARCHAR(254) DEFAULT '',
  "dat0" VARCHAR(10) DEFAULT '',
  "nomakt" VARCHAR(254) DEFAULT '',
  "datakt0" VARCHAR(10) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "soder" TEXT DEFAULT '',
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_vsiska" PRIMARY KEY ("nono")
);

CREATE TABLE "koma" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "kuda" VARCHAR(254) DEFAULT '',
  "orgas" VARCHAR(254) DEFAULT '',
  "prikaz" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  "sdat0" VARCHAR(10) DEFAULT '',
  "podat0" VARCHAR(10) DEFAULT '',
  "koldn" NUMERIC(15,2) DEFAULT 0,
  "sel" VARCHAR(254) DEFAULT '',
  "za" VARCHAR(254) DEFAULT '',
  "osn" VARCHAR(254) DEFAULT '',
  "soder" TEXT DEFAULT '',
  "n0" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_koma" PRIMARY KEY ("nono")
);

CREATE TABLE "perev" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "n0" BIGINT DEFAULT 0,
  "fir" SMALLINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "vidper" VARCHAR(254) DEFAULT '',
  "dperev0" VARCHAR(10) DEFAULT '',
  "srokper0" VARCHAR(10) DEFAULT '',
  "svperev" VARCHAR(254) DEFAULT '',
  "npri" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "oldotd" VARCHAR(254) DEFAULT '',
  "olddol" VARCHAR(254) DEFAULT '',
  "oldokl" NUMERIC(15,2) DEFAULT 0,
  "oldnpro" NUMERIC(15,2) DEFAULT 0,
  "oldnrub" NUMERIC(15,2) DEFAULT 0,
  "oldktu" NUMERIC(15,2) DEFAULT 0,
  "oldnpro1" NUMERIC(15,2) DEFAULT 0,
  "oldnpro2" NUMERIC(15,2) DEFAULT 0,
  "oldnpro3" NUMERIC(15,2) DEFAULT 0,
  "oldnpro4" NUMERIC(15,2) DEFAULT 0,
  "oldnpro5" NUMERIC(15,2) DEFAULT 0,
  "oldnrub1" NUMERIC(15,2) DEFAULT 0,
  "oldnrub2" NUMERIC(15,2) DEFAULT 0,
  "oldnrub3" NUMERIC(15,2) DEFAULT 0,
  "oldnrub4" NUMERIC(15,2) DEFAULT 0,
  "oldnrub5" NUMERIC(15,2) DEFAULT 0,
  "oldstv" NUMERIC(15,2) DEFAULT 0,
  "newotd" VARCHAR(254) DEFAULT '',
  "newdol" VARCHAR(254) DEFAULT '',
  "newokl" NUMERIC(15,2) DEFAULT 0,
  "nnadpro" NUMERIC(15,2) DEFAULT 0,
  "nnadrub" NUMERIC(15,2) DEFAULT 0,
  "newktu" NUMERIC(15,2) DEFAULT 0,
  "nnadpro1" NUMERIC(15,2) DEFAULT 0,
  "nnadpro2" NUMERIC(15,2) DEFAULT 0,
  "nnadpro3" NUMERIC(15,2) DEFAULT 0,
  "nnadpro4" NUMERIC(15,2) DEFAULT 0,
  "nnadpro5" NUMERIC(15,2) DEFAULT 0,
  "nnadrub1" NUMERIC(15,2) DEFAULT 0,
  "nnadrub2" NUMERIC(15,2) DEFAULT 0,
  "nnadrub3" NUMERIC(15,2) DEFAULT 0,
  "nnadrub4" NUMERIC(15,2) DEFAULT 0,
  "nnadrub5" NUMERIC(15,2) DEFAULT 0,
  "newstv" NUMERIC(15,2) DEFAULT 0,
  "newit" NUMERIC(15,2) DEFAULT 0,
  "datvoen0" VARCHAR(10) DEFAULT '',
  "nomvoen" VARCHAR(254) DEFAULT '',
  "fio" VARCHAR(254) DEFAULT '',
  "sdat0" VARCHAR(254) DEFAULT '',
  "podat0" VARCHAR(254) DEFAULT '',
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  CONSTRAINT "pk_perev" PRIMARY KEY ("nono")
);

CREATE TABLE "oklad" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "dat10" VARCHAR(10) DEFAULT '',
  "dat20" VARCHAR(10) DEFAULT '',
  "okl" NUMERIC(15,2) DEFAULT 0,
  "stv" NUMERIC(15,2) DEFAULT 0,
  "proktu" NUMERIC(15,2) DEFAULT 0,
  "ktu" NUMERIC(15,2) DEFAULT 0,
  "nadpro1" NUMERIC(15,2) DEFAULT 0,
  "nadpro2" NUMERIC(15,2) DEFAULT 0,
  "nadpro3" NUMERIC(15,2) DEFAULT 0,
  "nadpro4" NUMERIC(15,2) DEFAULT 0,
  "nadpro5" NUMERIC(15,2) DEFAULT 0,
  "nadrub1" NUMERIC(15,2) DEFAULT 0,
  "nadrub2" NUMERIC(15,2) DEFAULT 0,
  "nadrub3" NUMERIC(15,2) DEFAULT 0,
  "nadrub4" NUMERIC(15,2) DEFAULT 0,
  "nadrub5" NUMERIC(15,2) DEFAULT 0,
  "dop1" NUMERIC(15,2) DEFAULT 0,
  "npri" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  "tema" VARCHAR(254) DEFAULT '',
  "soder" TEXT DEFAULT '',
  "aa" BIGINT DEFAULT 0,
  "bb" VARCHAR(254) DEFAULT '',
  "kl" BIGINT DEFAULT 0,
  "dop2" BIGINT DEFAULT 0,
  "dop3" BIGINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_oklad" PRIMARY KEY ("nono")
);

CREATE TABLE "jazik" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "njaz" VARCHAR(254) DEFAULT '',
  "jazz" VARCHAR(254) DEFAULT '',
  "uroven" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_jazik" PRIMARY KEY ("nono")
);

CREATE TABLE "profes" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nprof" VARCHAR(254) DEFAULT '',
  "prof" VARCHAR(254) DEFAULT '',
  "klprof" VARCHAR(254) DEFAULT '',
  "kl" SMALLINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_profes" PRIMARY KEY ("nono")
);

CREATE TABLE "medob" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "medob" VARCHAR(254) DEFAULT '',
  "datob0" VARCHAR(10) DEFAULT '',
  "mestoob" VARCHAR(254) DEFAULT '',
  "zakvra" VARCHAR(254) DEFAULT '',
  "srokdsp0" VARCHAR(10) DEFAULT '',
  "sernom" VARCHAR(254) DEFAULT '',
  "ned" SMALLINT DEFAULT 0,
  "pdf" VARCHAR(254) DEFAULT '',
  "pdf10" BYTEA,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "n0" BIGINT DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_medob" PRIMARY KEY ("nono")
);

CREATE TABLE "medk" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nomer" VARCHAR(254) DEFAULT '',
  "datt20" VARCHAR(10) DEFAULT '',
  "datt30" VARCHAR(10) DEFAULT '',
  "datt10" VARCHAR(10) DEFAULT '',
  "nach0" VARCHAR(10) DEFAULT '',
  "okonch0" VARCHAR(10) DEFAULT '',
  "period10" VARCHAR(10) DEFAULT '',
  "period20" VARCHAR(10) DEFAULT '',
  "entero0" VARCHAR(10) DEFAULT '',
  "sanbak0" VARCHAR(10) DEFAULT '',
  "lor0" VARCHAR(10) DEFAULT '',
  "stomat0" VARCHAR(10) DEFAULT '',
  "stafil0" VARCHAR(10) DEFAULT '',
  "nark0" VARCHAR(10) DEFAULT '',
  "psih0" VARCHAR(10) DEFAULT '',
  "ginek0" VARCHAR(10) DEFAULT '',
  "priv10" VARCHAR(10) DEFAULT '',
  "priv20" VARCHAR(10) DEFAULT '',
  "priv30" VARCHAR(10) DEFAULT '',
  "priv40" VARCHAR(10) DEFAULT '',
  "zak" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "vidot" VARCHAR(254) DEFAULT '',
  "fio" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "koldn" NUMERIC(15,2) DEFAULT 0,
  "vibsem" NUMERIC(15,2) DEFAULT 0,
  "pornom" NUMERIC(15,2) DEFAULT 0,
  "plus" VARCHAR(254) DEFAULT '',
  "dop0" VARCHAR(254) DEFAULT '',
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_medk" PRIMARY KEY ("nono")
);

CREATE TABLE "intb" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "svintb" VARCHAR(254) DEFAULT '',
  "datpro0" VARCHAR(10) DEFAULT '',
  "datsle0" VARCHAR(10) DEFAULT '',
  "zak" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "fio" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_intb" PRIMARY KEY ("nono")
);

CREATE TABLE "dopsv" (
  "dopn" BIGINT DEFAULT 0 NOT NULL,
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "sved" TEXT DEFAULT '',
  "file" VARCHAR(254) DEFAULT '',
  "foto0" BYTEA,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "vibb" NUMERIC(15,2) DEFAULT 0,
  "bubu" NUMERIC(15,2) DEFAULT 0,
  CONSTRAINT "pk_dopsv" PRIMARY KEY ("dopn")
);

CREATE TABLE "fpas" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "pdf" VARCHAR(254) DEFAULT '',
  "foto0" BYTEA,
  "dopn" BIGINT DEFAULT 0,
  "vibb" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fpas" PRIMARY KEY ("nono")
);

CREATE TABLE "fzpas" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "pdf" VARCHAR(254) DEFAULT '',
  "foto0" BYTEA,
  "dopn" BIGINT DEFAULT 0,
  "vibb" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fzpas" PRIMARY KEY ("nono")
);

CREATE TABLE "fvoen" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "pdf" VARCHAR(254) DEFAULT '',
  "foto0" BYTEA,
  "dopn" BIGINT DEFAULT 0,
  "vibb" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_fvoen" PRIMARY KEY ("nono")
);

CREATE TABLE "ftru" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "pdf" VARCHAR(254) DEFAULT '',
  "foto0" BYTEA,
  "dopn" BIGINT DEFAULT 0,
  "vibb" NUMERIC(15,2) DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_ftru" PRIMARY KEY ("nono")
);

CREATE TABLE "sobit" (
  "nn" BIGINT DEFAULT 0,
  "dat0" VARCHAR(10) DEFAULT '',
  "zak" SMALLINT DEFAULT 0,
  "nfil" NUMERIC(15,2) DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "sobyt" VARCHAR(254) DEFAULT '',
  CONSTRAINT "pk_sobit" PRIMARY KEY ("nono")
);

CREATE TABLE "step" (
  "nn" BIGINT DEFAULT 0,
  "nam" VARCHAR(254) DEFAULT '',
  "dat0" VARCHAR(10) DEFAULT '',
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_step" PRIMARY KEY ("nono")
);

CREATE TABLE "klass" (
  "nn" BIGINT DEFAULT 0,
  "datt0" VARCHAR(10) DEFAULT '',
  "nam" VARCHAR(254) DEFAULT '',
  "nadb" NUMERIC(15,2) DEFAULT 0,
  "osnov" VARCHAR(254) DEFAULT '',
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_klass" PRIMARY KEY ("nono")
);

CREATE TABLE "spsovme" (
  "nn" BIGINT DEFAULT 0,
  "nom" VARCHAR(254) DEFAULT '',
  "datt0" VARCHAR(10) DEFAULT '',
  "sovdol" VARCHAR(254) DEFAULT '',
  "per10" VARCHAR(10) DEFAULT '',
  "per20" VARCHAR(10) DEFAULT '',
  "sumdop" NUMERIC(15,2) DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spsovme" PRIMARY KEY ("nono")
);

CREATE TABLE "spsovmest" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "vid" VARCHAR(254) DEFAULT '',
  "spod" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "stav" NUMERIC(9,3) DEFAULT 0,
  "per10" VARCHAR(10) DEFAULT '',
  "per20" VARCHAR(10) DEFAULT '',
  "npri" VARCHAR(254) DEFAULT '',
  "dapri0" VARCHAR(10) DEFAULT '',
  CONSTRAINT "pk_spsovmest" PRIMARY KEY ("nono")
);

CREATE TABLE "progul" (
  "nn" BIGINT DEFAULT 0,
  "sdat0" VARCHAR(10) DEFAULT '',
  "podat0" VARCHAR(10) DEFAULT '',
  "koldn" NUMERIC(15,2) DEFAULT 0,
  "prim" VARCHAR(254) DEFAULT '',
  "nn1" BIGINT DEFAULT 0,
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_progul" PRIMARY KEY ("nono")
);

CREATE TABLE "bol" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "dat10" VARCHAR(10) DEFAULT '',
  "dat20" VARCHAR(10) DEFAULT '',
  "koldn" NUMERIC(15,2) DEFAULT 0,
  "vid" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_bol" PRIMARY KEY ("nono")
);

CREATE TABLE "lgo" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "lgo" VARCHAR(254) DEFAULT '',
  "nom" VARCHAR(254) DEFAULT '',
  "dv0" VARCHAR(10) DEFAULT '',
  "osn" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_lgo" PRIMARY KEY ("nono")
);

CREATE TABLE "prikj" (
  "nn" BIGINT DEFAULT 0 NOT NULL,
  "nom" VARCHAR(254) DEFAULT '',
  "datt0" VARCHAR(10) DEFAULT '',
  "namprik" VARCHAR(254) DEFAULT '',
  "nakogo" VARCHAR(240) DEFAULT '',
  "kl" BIGINT DEFAULT 0,
  "fill" VARCHAR(254) DEFAULT '',
  "nfill" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "nono" BIGINT DEFAULT 0,
  CONSTRAINT "pk_prikj" PRIMARY KEY ("nn")
);

CREATE TABLE "prikjko" (
  "nn" BIGINT DEFAULT 0 NOT NULL,
  "nom" VARCHAR(254) DEFAULT '',
  "datt0" VARCHAR(10) DEFAULT '',
  "namprik" VARCHAR(254) DEFAULT '',
  "nakogo" VARCHAR(240) DEFAULT '',
  "kl" BIGINT DEFAULT 0,
  "fill" VARCHAR(254) DEFAULT '',
  "nfill" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "nono" BIGINT DEFAULT 0,
  CONSTRAINT "pk_prikjko" PRIMARY KEY ("nn")
);

CREATE TABLE "trudog" (
  "nn" BIGINT DEFAULT 0 NOT NULL,
  "nom" VARCHAR(254) DEFAULT '',
  "datt0" VARCHAR(10) DEFAULT '',
  "namprik" VARCHAR(254) DEFAULT '',
  "nakogo" VARCHAR(240) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "fill" VARCHAR(254) DEFAULT '',
  "nfill" VARCHAR(254) DEFAULT '',
  "prim" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "datdog0" VARCHAR(10) DEFAULT '',
  CONSTRAINT "pk_trudog" PRIMARY KEY ("nn")
);

CREATE TABLE "trud" (
  "nn" BIGINT DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "dattr0" VARCHAR(10) DEFAULT '',
  "sveper" TEXT DEFAULT '',
  "osnov" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "podat0" VARCHAR(10) DEFAULT '',
  "vidkod" VARCHAR(254) DEFAULT '',
  "vidkadr" VARCHAR(254) DEFAULT '',
  "datadok0" VARCHAR(10) DEFAULT '',
  "nomerdok" VARCHAR(254) DEFAULT '',
  "statuvol" VARCHAR(254) DEFAULT '',
  "punkt" VARCHAR(254) DEFAULT '',
  "family" VARCHAR(254) DEFAULT '',
  "name" VARCHAR(254) DEFAULT '',
  "name1" VARCHAR(254) DEFAULT '',
  "snils" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "otdel" VARCHAR(254) DEFAULT '',
  "kodfunc" VARCHAR(254) DEFAULT '',
  "seria" VARCHAR(254) DEFAULT '',
  "otmena" NUMERIC(15,2) DEFAULT 0,
  "renames" NUMERIC(15,2) DEFAULT 0,
  "datotmena0" VARCHAR(10) DEFAULT '',
  "sdat0" VARCHAR(10) DEFAULT '',
  "drosh0" VARCHAR(10) DEFAULT '',
  "sovmest" SMALLINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_trud" PRIMARY KEY ("nono")
);

CREATE TABLE "syslog" (
  "dtime0" VARCHAR(19) DEFAULT '',
  "usr" VARCHAR(254) DEFAULT '',
  "inout" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0
);

CREATE TABLE "mailarh" (
  "nono" BIGINT DEFAULT 0 NOT NULL,
  "nfil" VARCHAR(254) DEFAULT '',
  "nn" BIGINT DEFAULT 0,
  "dtime0" VARCHAR(19) DEFAULT '',
  "usr" VARCHAR(254) DEFAULT '',
  "otkogo" VARCHAR(254) DEFAULT '',
  "komu" TEXT DEFAULT '',
  "tema" VARCHAR(200) DEFAULT '',
  "tekst" TEXT DEFAULT '',
  "kl" SMALLINT DEFAULT 0,
  "rez" TEXT DEFAULT '',
  CONSTRAINT "pk_mailarh" PRIMARY KEY ("nono")
);

CREATE TABLE "instrtb" (
  "nn" BIGINT DEFAULT 0 NOT NULL,
  "nom" VARCHAR(254) DEFAULT '',
  "datut0" VARCHAR(10) DEFAULT '',
  "datpost0" VARCHAR(10) DEFAULT '',
  "naim" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "otd" VARCHAR(254) DEFAULT '',
  "file" VARCHAR(254) DEFAULT '',
  "nfill" VARCHAR(254) DEFAULT '',
  "fill" VARCHAR(254) DEFAULT '',
  "ins0" BYTEA,
  CONSTRAINT "pk_instrtb" PRIMARY KEY ("nn")
);

CREATE TABLE "instrpg" (
  "nn" BIGINT DEFAULT 0 NOT NULL,
  "nom" VARCHAR(254) DEFAULT '',
  "datut0" VARCHAR(10) DEFAULT '',
  "datpost0" VARCHAR(10) DEFAULT '',
  "naim" VARCHAR(254) DEFAULT '',
  "dol" VARCHAR(254) DEFAULT '',
  "otd" VARCHAR(254) DEFAULT '',
  "file" VARCHAR(254) DEFAULT '',
  "nfill" VARCHAR(254) DEFAULT '',
  "fill" VARCHAR(254) DEFAULT '',
  "ins0" BYTEA,
  CONSTRAINT "pk_instrpg" PRIMARY KEY ("nn")
);

CREATE TABLE "spstpod" (
  "nn" VARCHAR(254) DEFAULT '',
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "rodit" VARCHAR(254) DEFAULT '',
  "dat" VARCHAR(254) DEFAULT '',
  "vinit" VARCHAR(254) DEFAULT '',
  "tvorit" VARCHAR(254) DEFAULT '',
  "predl" VARCHAR(254) DEFAULT '',
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spstpod" PRIMARY KEY ("nono")
);

CREATE TABLE "spdoll" (
  "nn" VARCHAR(254) DEFAULT '',
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "objaz" VARCHAR(254) DEFAULT '',
  "rodit" VARCHAR(254) DEFAULT '',
  "dat" VARCHAR(254) DEFAULT '',
  "vinit" VARCHAR(254) DEFAULT '',
  "tvorit" VARCHAR(254) DEFAULT '',
  "predl" VARCHAR(254) DEFAULT '',
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spdoll" PRIMARY KEY ("nono")
);

CREATE TABLE "vidot" (
  "nn" NUMERIC(15,2) DEFAULT 0,
  "nn1" BIGINT DEFAULT 0,
  "vidotp" VARCHAR(254) DEFAULT '',
  "neop" SMALLINT DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_vidot" PRIMARY KEY ("nono")
);

CREATE TABLE "sprodd" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sprodd" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest1" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest1" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest2" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest2" PRIMARY KEY ("nono")
);

CREATE TABLE "spattest3" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spattest3" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv1spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv1spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv2spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv2spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv3spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv3spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv4spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv4spr" PRIMARY KEY ("nono")
);

CREATE TABLE "sppovkv5spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_sppovkv5spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep1spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep1spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep2spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep2spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep3spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep3spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep4spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep4spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spperep5spr" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spperep5spr" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat1" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat1" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat2" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat2" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat3" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat3" PRIMARY KEY ("nono")
);

CREATE TABLE "spspmat4" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspmat4" PRIMARY KEY ("nono")
);

CREATE TABLE "spprv" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spprv" PRIMARY KEY ("nono")
);

CREATE TABLE "spspokl1" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspokl1" PRIMARY KEY ("nono")
);

CREATE TABLE "spspokl2" (
  "nam" VARCHAR(254) DEFAULT '',
  "kl" NUMERIC(15,2) DEFAULT 0,
  "nono" BIGINT DEFAULT 0 NOT NULL,
  CONSTRAINT "pk_spspokl2" PRIMARY KEY ("nono")
);

CREATE TABLE "dop2" (
  "nam" VARCHAR(254) DEFAULT '',
  "dney" NUMERIC(15,2) DEFAULT 0
);

CREATE TABLE "rasp" (
  "prdat0" VARCHAR(10) DEFAULT ''
);

CREATE TABLE "gra" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "mro" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "nv" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "spa" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "spez" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "tipob" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "uchst" (
  "nam" VARCHAR(254) DEFAULT '',
  "nn" VARCHAR(254) DEFAULT ''
);

CREATE TABLE "fotsot" (
  "stream_id" UUID DEFAULT gen_random_uuid(),
  "file_stream" BYTEA,
  "name" VARCHAR(255) DEFAULT '' NOT NULL,
  CONSTRAINT "pk_fotsot" PRIMARY KEY ("name")
);

CREATE TABLE "fotdok" (
  "stream_id" UUID DEFAULT gen_random_uuid(),
  "file_stream" BYTEA,
  "name" VARCHAR(255) DEFAULT '' NOT NULL,
  CONSTRAINT "pk_fotdok" PRIMARY KEY ("name")
);

CREATE TABLE "instruction" (
  "stream_id" UUID DEFAULT gen_random_uuid(),
  "file_stream" BYTEA,
  "name" VARCHAR(255) DEFAULT '' NOT NULL,
  CONSTRAINT "pk_instruction" PRIMARY KEY ("name")
);

CREATE TABLE "doks" (
  "stream_id" UUID DEFAULT gen_random_uuid(),
  "file_stream" BYTEA,
  "name" VARCHAR(255) DEFAULT '' NOT NULL,
  CONSTRAINT "pk_doks" PRIMARY KEY ("name")
);

CREATE TABLE "dopsved" (
  "stream_id" UUID DEFAULT gen_random_uuid(),
  "file_stream" BYTEA,
  "name" VARCHAR(255) DEFAULT '' NOT NULL,
  CONSTRAINT "pk_dopsved" PRIMARY KEY ("name")
);

CREATE TABLE "lastn12" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsotr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lon0" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnachba" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnchbas" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspstpod" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspdoll" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnvidot" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "priklnn" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "priklnnko" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "trulnn" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lntrud" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "instrtblnn" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "instrtblnn1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "instrpglnn" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "instrpglnn1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnmailarh" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnn134" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "ln1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "ln2" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "ln3" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "ln4" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnmed" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsprodd" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspattest1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspattest2" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspattest3" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsppovkv1spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsppovkv2spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsppovkv3spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsppovkv4spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsppovkv5spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspperep1spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspperep2spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspperep3spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspperep4spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspperep5spr" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspmat1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspmat2" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspmat3" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspmat4" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspprv" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspokl1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspspokl2" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsemja" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lndolsh" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnattest" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnpovkv" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnperepod" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnmatot" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnotpusk1" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnpoosh" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnvsiska" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnkoma" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnperev" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnoklad" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnjazik" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnprofes" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnmedob" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnmedk" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnintb" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnfpas" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnfzpas" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnfvoen" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnftru" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnsobit" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnstep" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnklass" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspsovme" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnspsovmest" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnprogul" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnbol" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "lnlgo" (
  "pn" BIGINT DEFAULT 0,
  "pn1" BIGINT DEFAULT 0
);

CREATE TABLE "tabver" (
  "tname" VARCHAR(20) DEFAULT '' NOT NULL,
  "ver" BIGINT DEFAULT 0,
  CONSTRAINT "pk_tabver" PRIMARY KEY ("tname")
);

DO $shtatoria$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace WHERE p.proname = 'tabver_bump' AND n.nspname = current_schema() AND p.prosrc = $body$ BEGIN IF current_setting('tabver.' || TG_TABLE_NAME, true) IS DISTINCT FROM txid_current()::text THEN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = TG_TABLE_NAME; PERFORM set_config('tabver.' || TG_TABLE_NAME, txid_current()::text, true); END IF; RETURN NULL; END $body$) THEN EXECUTE $create$CREATE OR REPLACE FUNCTION tabver_bump() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF current_setting('tabver.' || TG_TABLE_NAME, true) IS DISTINCT FROM txid_current()::text THEN UPDATE "tabver" SET "ver" = "ver" + 1 WHERE "tname" = TG_TABLE_NAME; PERFORM set_config('tabver.' || TG_TABLE_NAME, txid_current()::text, true); END IF; RETURN NULL; END $$$create$; END IF; END $shtatoria$;

CREATE TRIGGER "tabver_vade" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "vade" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_sobit" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "sobit" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_semja" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "semja" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_fpas" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "fpas" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_fzpas" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "fzpas" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_step" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "step" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_fvoen" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "fvoen" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_klass" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "klass" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_trud" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "trud" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_ftru" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "ftru" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_dolsh" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "dolsh" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_oklad" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "oklad" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_perev" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "perev" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_attest" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "attest" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_povkv" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "povkv" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_perepod" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "perepod" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_matot" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "matot" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_poosh" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "poosh" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_vsiska" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "vsiska" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_otpusk1" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "otpusk1" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_spsovme" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "spsovme" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_koma" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "koma" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_progul" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "progul" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_bol" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "bol" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_medob" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "medob" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_profes" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "profes" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_jazik" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "jazik" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_medk" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "medk" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_intb" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "intb" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_lgo" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "lgo" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_dopsv" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "dopsv" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_spsovmest" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "spsovmest" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_kff" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "kff" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

CREATE TRIGGER "tabver_sotrdop" AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON "sotrdop" FOR EACH STATEMENT EXECUTE PROCEDURE tabver_bump();

